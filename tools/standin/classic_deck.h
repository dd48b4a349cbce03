#pragma once

#include <QList>
#include <QString>

#include <optional>

class QRandomGenerator;

namespace standin {

// One game of the Classic table, decided before it starts: the house card and the whole deal
// order. Round 1 deals five cards, Bahar first; when none of them takes the house card's rank,
// round 2 deals again from Bahar until one does. Cards are 1 to 52 (ace to king per suit), and a
// card matches the house card when both have the same number modulo 13.
class ClassicDeck {
 public:
  static constexpr int kRoundOneCards = 5;
  enum class Side { Andar = 0, Bahar = 1 };  // the value is the side's history code

  // A deck of the given order; nothing (and `error` set) unless every card is a distinct card
  // other than the house card and the order reaches a match.
  static std::optional<ClassicDeck> from(int homeCard, const QList<int>& cards, QString* error);
  // The house card and a shuffle of the other 51 cards.
  static ClassicDeck shuffled(QRandomGenerator& random);

  int homeCard() const { return homeCard_; }
  int winRound() const { return matchIndex_ < kRoundOneCards ? 1 : 2; }
  Side winningSide() const;
  // The cards the deal of `round` hands out, first card first: round 1's five (or fewer when one
  // matches), round 2's up to the match.
  QList<int> dealOf(int round) const;
  // The cards dealt before round `round` opens (none before round 1, round 1's five before round 2).
  QList<int> dealtBefore(int round) const;

  static bool matches(int card, int homeCard) { return card % 13 == homeCard % 13; }
  static QString sideName(Side side) { return side == Side::Andar ? QStringLiteral("Andar") : QStringLiteral("Bahar"); }

 private:
  ClassicDeck(int homeCard, QList<int> cards, int matchIndex)
      : homeCard_(homeCard), cards_(std::move(cards)), matchIndex_(matchIndex) {}

  int homeCard_;
  QList<int> cards_;
  int matchIndex_;  // index in cards_ of the first card of the house card's rank
};

}  // namespace standin
