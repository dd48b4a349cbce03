#include "shell/ticket/time_text.h"

#include "shell/ticket/number_text.h"

#include <QStringList>

#include <cmath>
#include <optional>

namespace shell {

namespace {

QString twoDigits(qint64 n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

// The hour field: blanks allowed around the digits, blank or empty reads as 0.
std::optional<double> readHour(const QString& text) {
  const QString t = text.trimmed();
  if (t.isEmpty()) return 0.0;
  bool ok = false;
  const double h = t.toDouble(&ok);
  if (!ok) return std::nullopt;
  return h;
}

// An integer part: blanks allowed, a fraction dropped, anything else reads as 0.
qint64 readWhole(const QString& text) {
  const std::optional<double> d = readNumber(QJsonValue(text));  // within 2^53, so the cast holds
  return d ? static_cast<qint64>(std::trunc(*d)) : 0;
}

}  // namespace

QString am_pm_fun(const QString& next_draw_time) {
  const std::optional<double> h = readHour(next_draw_time.left(2));
  if (h && *h > 12) {
    const qint64 h12 = static_cast<qint64>(std::trunc(*h)) - 12;
    return twoDigits(h12) + next_draw_time.mid(2, 3) + QStringLiteral(" PM");
  }
  return next_draw_time.left(5) + (h && *h < 12 ? QStringLiteral(" AM") : QStringLiteral(" PM"));
}

QString convertToAMPM(const QString& time24) {
  const QStringList parts = time24.split(QLatin1Char(':'));
  if (parts.size() != 2) return {};
  qint64 hour = readWhole(parts[0]) % 12;
  if (hour < 0) hour += 12;
  if (hour == 0) hour = 12;
  qint64 minutes = readWhole(parts[1]);
  return twoDigits(hour) + QLatin1Char('.') + twoDigits(minutes);
}

}  // namespace shell
