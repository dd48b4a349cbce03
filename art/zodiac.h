#pragma once
// Zodiac sign tiles: the sign's glyph on a tile coloured by its element.

#include <QRectF>
#include <QString>

#include "art/number_tile.h"

class QPainter;

namespace art {

struct ZodiacStyle {
  int sign = 0;  // 0 Aries .. 11 Pisces
  TileLook look = TileLook::Empty;
  QString caption;  // drawn under the glyph when not empty
  bool captionRoom = false;  // the glyph leaves the caption's band free for a text laid over the tile
};

QString zodiacGlyph(int sign);  // ♈ .. ♓
QString zodiacName(int sign);   // "ARIES" .. "PISCES"

void drawZodiacTile(QPainter& p, const QRectF& box, const ZodiacStyle& style);

}  // namespace art
