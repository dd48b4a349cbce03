#pragma once
// The 52 cards of both Andar Bahar tables: numbers 1 to 52 in four runs of thirteen (hearts, the
// Dice suit, spades, clubs), ace first and king last in each run. A deal ends at the first card
// of the house card's rank, whatever its suit.
#include <QString>

namespace games {

inline constexpr int kDeckSize = 52;
// The card clip's look for a history value beyond the deck.
inline constexpr int kBeyondDeckLook = 53;

enum class CardSuit { Hearts, Dice, Spades, Clubs };

// A whole number from 1 to 52.
bool isCard(double n);
// 1 = ace, 2 to 10, 11 = jack, 12 = queen, 13 = king.
int cardRank(int card);
CardSuit cardSuit(int card);
bool isRedCard(int card);
// The suit's name on the board and on tickets: "Hearts", "Dice", "Spades", "Clubs".
QString suitName(CardSuit suit);
// "A", "2" ... "10", "J", "Q", "K".
QString rankName(int rank);
bool ranksMatch(int card, int house);

}  // namespace games
