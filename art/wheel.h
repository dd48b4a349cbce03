#pragma once
// The labelled wheel of N segments, its pointer and the bonus multiplier ring.
// Angles are in degrees clockwise from 12 o'clock; segment i is centred at rotation + i * 360 / N.

#include <QColor>
#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <functional>

#include "art/palette.h"

class QPainter;

namespace art {

enum class LabelOrientation {
  Tangential,  // turned with its segment, upright when the segment is at the top
  Radial,      // along the radius, read from the rim inwards
  Upright      // never turned
};

struct WheelStyle {
  QStringList labels;                                 // one per segment; the count sets N
  QList<QColor> colours{colour::red, colour::black};  // cycled over the segments
  QList<QColor> labelColours;                         // per segment; empty: white
  LabelOrientation orientation = LabelOrientation::Tangential;
  qreal rotation = 0;
  qreal labelRadius = 0.74;  // label centre as a fraction of the face radius
  qreal labelSize = 0;       // pixel size; 0 picks one that fits the segment
  int highlight = -1;        // lit segment, -1 for none
  QColor rim = colour::gold;
  bool studs = true;
  bool hub = true;
  QString hubText;
  // Art in place of segment i's label (cards, signs): painted upright towards the rim, in a box
  // centred on the label radius, with the painter turned to the segment.
  std::function<void(QPainter&, int, const QRectF&)> segmentArt;
};

void drawWheel(QPainter& p, const QRectF& box, const WheelStyle& style);
// Where drawWheel paints the segment art of the segment at 12 o'clock, in `box`'s coordinates.
QRectF segmentArtBox(const QRectF& box, const WheelStyle& style);

enum class PointerDirection { Down, Up, Left, Right };

struct PointerStyle {
  PointerDirection direction = PointerDirection::Down;  // where the tip points
  QColor colour = colour::gold;
  QColor gem = colour::red;
};

void drawPointer(QPainter& p, const QRectF& box, const PointerStyle& style = {});

struct MultiplierRingStyle {
  QStringList labels = defaultLabels();
  int lit = -1;            // lit segment, -1 for none
  qreal innerRatio = 0.6;  // inner radius / outer radius
  QString centreText;      // drawn in the hole when not empty
  qreal rotation = 0;

  static QStringList defaultLabels();  // "1X" .. "10X"
};

void drawMultiplierRing(QPainter& p, const QRectF& box, const MultiplierRingStyle& style = {});

}  // namespace art
