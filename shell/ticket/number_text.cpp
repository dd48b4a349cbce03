/*
 * Converts between JSON values, doubles and text for tickets and times. readNumber accepts only
 * finite amounts within kLargestWhole, while valueText keeps a text untouched and sends numbers
 * through numberText.
 */
#include "shell/ticket/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace shell {

QString numberText(double value) {
  if (std::isnan(value)) return QStringLiteral("NaN");
  if (std::isinf(value)) return value > 0 ? QStringLiteral("Infinity") : QStringLiteral("-Infinity");
  if (value == 0) return QStringLiteral("0");  // also -0
  // Tiny values are the long case in fixed notation: 5e-324 takes 324 decimals after "0.", which
  // still fits.
  char buf[400];
  const auto fmt = std::fabs(value) < 1e21 ? std::chars_format::fixed : std::chars_format::scientific;
  // With no precision given, to_chars writes the fewest digits that read back exactly, so 12.50
  // gives "12.5" and 100 gives "100".
  const auto res = std::to_chars(buf, buf + sizeof buf, value, fmt);
  return QString::fromLatin1(buf, res.ptr - buf);
}

std::optional<double> readNumber(const QJsonValue& value) {
  double d = 0;
  if (value.isDouble()) {
    d = value.toDouble();
  } else if (value.isString()) {
    const QString text = value.toString().trimmed();
    if (text.isEmpty()) return std::nullopt;
    bool ok = false;
    d = text.toDouble(&ok);
    if (!ok) return std::nullopt;
  } else {
    return std::nullopt;
  }
  // "inf", "nan" and 1e300 read as numbers but are no amount or count anyone can use.
  if (!std::isfinite(d) || std::fabs(d) > kLargestWhole) return std::nullopt;
  return d;
}

int clampWhole(double value, int lo, int hi) {
  if (std::isnan(value)) return lo;
  // For 0 to 100, 1e12 gives 100 and 7.9 gives 7. `lo` must not exceed `hi`, or std::clamp is
  // undefined.
  return static_cast<int>(std::trunc(std::clamp(value, static_cast<double>(lo), static_cast<double>(hi))));
}

std::optional<QString> valueText(const QJsonValue& value) {
  if (value.isString()) return value.toString();
  if (value.isDouble()) return numberText(value.toDouble());
  if (value.isBool()) return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
  return std::nullopt;
}

}  // namespace shell
