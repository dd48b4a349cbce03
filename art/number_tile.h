#pragma once
// Bet positions of a board: number tiles with empty, staked and lit looks.

#include <QColor>
#include <QRectF>
#include <QString>

#include "art/palette.h"

class QPainter;

namespace art {

enum class TileLook { Empty, Staked, Lit };

struct NumberTileStyle {
  QString label;  // the number or name of the position
  TileLook look = TileLook::Empty;
  QString stake;  // shown on a chip badge in the staked look
  QColor colour = colour::royal;
};

void drawNumberTile(QPainter& p, const QRectF& box, const NumberTileStyle& style);

}  // namespace art
