#pragma once
// The table objects both Andar Bahar screens place: the card clip with its 52 faces (and look 53
// for a history value beyond the deck), the house, Andar and Bahar cards, the flying-card layer,
// the five-place history strip, the five coins, the music and info buttons and the win banner.
#include "platform/display/node.h"

#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QSizeF>

class QPainter;

namespace games {

inline constexpr QSizeF kTableCardSize{80, 112};
inline constexpr int kWinBannerLooks = 101;  // the banner stops and hides itself on the last
inline const int kTableCoins[] = {5, 10, 50, 100, 500};
// Where both tables' cards fly: the house card from the top of the lane to its place, the dealt
// cards from the shoe.
inline constexpr QPointF kHouseCardFrom{684, 137};
inline constexpr QPointF kHouseCardAt{684, 450};
inline constexpr QPointF kDealFrom{684, 115};

// Where a screen puts the shared objects.
struct TableLayout {
  QPointF houseCard = kHouseCardAt;
  QPointF andarCard{684, 300};
  QPointF baharCard{684, 575};
  QPointF history{40, 92};  // top-left of the strip's first place
  double historyStep = 62;
  QPointF coins{58, 598};  // centre of the first coin
  double coinStep = 78;
  QPointF music{1246, 32};
  QPointF info{1198, 32};
  QPointF banner{684, 384};
  double bannerScale = 1;
  QSizeF bannerSize{500, 240};
  // The side markers' look 2 pictures Bahar, or Andar where the game's codes select it for Andar.
  bool markerTwoIsAndar = false;
};

// A card clip: looks 1 to 52 the faces, 53 the look beyond the deck, a `cover` child (a sheen
// over the face, shown as placed). Its origin is the card's centre.
platform::Node* addCardClip(platform::Node& parent, const QString& name, QPointF at, double scale = 1);
// The shared objects, placed as `layout` says.
void placeTableObjects(platform::Node& root, const TableLayout& layout = {});
// Appends `count` looks of a message ribbon across the table to `clip`: it springs in over the
// first of them and then holds. The clip's origin is the ribbon's centre.
void addRibbonLooks(platform::Node& clip, int count, const QString& text, const QColor& colour,
                    QSizeF size = {600, 72});
// A glow over `box` played from look 2 (look 1 shows nothing): it swells in and pulses, then on its
// last look either stays lit (`stays`) or has faded out; it stops there.
platform::Node* addTableGlow(platform::Node& parent, const QString& name, const QRectF& box, qreal radius,
                             const QColor& colour, int frames, bool stays);
// A plate of `base` shaded lighter by `top` at its top and darker by `foot` at its foot, with a
// gold rim `rim` wide.
void paintGildedPlate(QPainter& p, const QRectF& box, const QColor& base, qreal top, qreal foot, qreal radius,
                      qreal rim);
// A chip of the stacks on the bet positions (abCoin500 ...), its origin at the centre.
platform::Node* addStackChip(platform::Node& parent, int value);

}  // namespace games
