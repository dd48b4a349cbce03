#pragma once
// Lobby launcher icons: one picture tile per game, showing the game's character.

#include <QColor>
#include <QRectF>
#include <QString>

class QPainter;

namespace art {

enum class GameIcon {
  FunTarget,
  DoubleChance,
  JeetoJoker,
  SixteenCard,
  FiftyTwoCard,
  KheloRashi,
  TitliSorat,
  HorseRace,
  PingPong,
  AndarBahar,
  AndarBaharClassic
};
inline constexpr int kGameIconCount = 11;

QString gameTitle(GameIcon game);  // "FUN TARGET" ..

struct GameIconStyle {
  GameIcon game = GameIcon::FunTarget;
  bool pressed = false;
  bool showTitle = true;
};

void drawGameIcon(QPainter& p, const QRectF& box, const GameIconStyle& style);

// A tile's title in its band at the one size every tile of that height shares: a title too long
// for one line breaks between its words rather than shrinking.
void drawTileTitle(QPainter& p, const QRectF& band, const QString& title, const QColor& colour);

}  // namespace art
