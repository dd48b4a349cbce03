/*
 * Maps a card number to its rank, suit and names by arithmetic on runs of thirteen; the mappings
 * expect a number isCard accepts.
 */
#include "games/andar_bahar/cards.h"

#include <cmath>

namespace games {

bool isCard(double n) { return std::isfinite(n) && n >= 1 && n <= kDeckSize && std::floor(n) == n; }

// Card 26 leaves remainder 0, which stands for the king, 13.
int cardRank(int card) { return card % 13 == 0 ? 13 : card % 13; }

// Subtracting 1 keeps 13 among the hearts (12 / 13 = 0), while 14 starts the Dice suit.
CardSuit cardSuit(int card) { return static_cast<CardSuit>((card - 1) / 13 % 4); }

bool isRedCard(int card) {
  const CardSuit s = cardSuit(card);
  return s == CardSuit::Hearts || s == CardSuit::Dice;
}

QString suitName(CardSuit suit) {
  switch (suit) {
    case CardSuit::Hearts:
      return QStringLiteral("Hearts");
    case CardSuit::Dice:
      return QStringLiteral("Dice");
    case CardSuit::Spades:
      return QStringLiteral("Spades");
    case CardSuit::Clubs:
      return QStringLiteral("Clubs");
  }
  return {};
}

QString rankName(int rank) {
  switch (rank) {
    case 1:
      return QStringLiteral("A");
    case 11:
      return QStringLiteral("J");
    case 12:
      return QStringLiteral("Q");
    case 13:
      return QStringLiteral("K");
    default:
      return QString::number(rank);
  }
}

// Kings need no special case: 13 and 52 both leave 0.
bool ranksMatch(int card, int house) { return card % 13 == house % 13; }

}  // namespace games
