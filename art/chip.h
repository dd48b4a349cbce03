#pragma once
// Betting chips of a value and the gold coin of the win shower.

#include <QColor>
#include <QRectF>
#include <QString>

class QPainter;

namespace art {

struct ChipStyle {
  int value = 1;
  bool selected = false;  // raised with a golden halo
};

// Short value text: 1000 -> "1K", 5000 -> "5K".
QString chipLabel(int value);

void drawChip(QPainter& p, const QRectF& box, const ChipStyle& style);

struct CoinStyle {
  qreal turn = 0;  // 0..1, one full spin about the vertical axis, for the shower's flips
};

void drawCoin(QPainter& p, const QRectF& box, const CoinStyle& style = {});

}  // namespace art
