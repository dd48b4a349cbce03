#pragma once
// Playing cards: faces (rank and suit with pips, court cards with a drawn bust) and backs.

#include <QColor>
#include <QRectF>
#include <QString>

#include "art/palette.h"

class QPainter;

namespace art {

enum class Suit { Spades, Hearts, Diamonds, Clubs };

QString suitGlyph(Suit s);  // ♠ ♥ ♦ ♣
QColor suitColour(Suit s);

struct CardStyle {
  QString rank = QStringLiteral("A");  // "A", "2" .. "10", "J", "Q", "K"
  Suit suit = Suit::Spades;
  bool faceUp = true;
  bool highlighted = false;  // a glowing gold edge, for the drawn card
  QColor backColour = colour::red;
};

// Cards look best in a box of about 5 : 7; the card keeps that shape centred in `box`.
void drawCard(QPainter& p, const QRectF& box, const CardStyle& style);

}  // namespace art
