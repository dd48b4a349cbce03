#pragma once
// The countdown: seconds left inside a ring that empties as the period runs out.

#include <QRectF>
#include <QString>

class QPainter;

namespace art {

struct CountdownStyle {
  int seconds = 0;
  int total = 180;       // length of the period, for the ring
  int urgentBelow = 11;  // seconds below this show red
  QString caption;       // small text under the digits, e.g. "TIME"
};

void drawCountdown(QPainter& p, const QRectF& box, const CountdownStyle& style);

}  // namespace art
