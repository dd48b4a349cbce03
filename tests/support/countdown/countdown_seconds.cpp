/*
 * Turns countdown text into seconds by trying the clock form first, then plain seconds.
 */
#include "tests/support/countdown/countdown_seconds.h"

#include <QRegularExpression>

namespace testsupport {

int countdownSeconds(const QString& text) {
  static const QRegularExpression clock(QStringLiteral("^(\\d+) : (\\d\\d)$"));
  static const QRegularExpression seconds(QStringLiteral("^(\\d+)s?$"));
  // "1 : 05" gives 1 * 60 + 5 = 65; the anchors refuse any surrounding text.
  if (const auto m = clock.match(text); m.hasMatch()) return m.captured(1).toInt() * 60 + m.captured(2).toInt();
  if (const auto m = seconds.match(text); m.hasMatch()) return m.captured(1).toInt();
  return -1;
}

}  // namespace testsupport
