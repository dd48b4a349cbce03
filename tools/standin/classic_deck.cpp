/*
 * Fixes a game's whole outcome in advance. from() walks the deal order to the first card of the
 * house card's rank and keeps its index, and the winner and each round's cards are derived from
 * that index. Indexes 0 to 4 are round 1, and 5 onwards are round 2.
 */
#include "tools/standin/classic_deck.h"

#include <QRandomGenerator>
#include <QSet>

#include <algorithm>

namespace standin {

std::optional<ClassicDeck> ClassicDeck::from(int homeCard, const QList<int>& cards, QString* error) {
  const auto isCard = [](int c) { return c >= 1 && c <= 52; };
  if (!isCard(homeCard)) {
    *error = QStringLiteral("The house card must be a card from 1 to 52");
    return std::nullopt;
  }
  // Starting with the house card makes dealing it again count as a duplicate.
  QSet<int> seen{homeCard};
  for (qsizetype i = 0; i < cards.size(); ++i) {
    const int c = cards[i];
    if (!isCard(c) || seen.contains(c)) {
      *error = QStringLiteral("Every card must be a card from 1 to 52, each once and not the house card");
      return std::nullopt;
    }
    seen.insert(c);
    // House card 1 with 5, 14, 20 keeps 5 and 14, with match index 1.
    if (matches(c, homeCard)) return ClassicDeck(homeCard, cards.mid(0, i + 1), static_cast<int>(i));
  }
  *error = QStringLiteral("The cards never reach one of the house card's rank");
  return std::nullopt;
}

ClassicDeck ClassicDeck::shuffled(QRandomGenerator& random) {
  QList<int> cards;
  for (int c = 1; c <= 52; ++c) cards << c;
  for (qsizetype i = cards.size() - 1; i > 0; --i) std::swap(cards[i], cards[random.bounded(static_cast<int>(i) + 1)]);
  const int home = cards.takeFirst();
  QString unused;
  return *from(home, cards, &unused);  // three cards of its rank are among the other 51
}

// Match index 6 is 6 - 5 = 1 in round 2, which is odd, so Andar wins.
ClassicDeck::Side ClassicDeck::winningSide() const {
  // Every deal starts from Bahar, so the first, third ... card of a round goes to Bahar.
  const int inRound = winRound() == 1 ? matchIndex_ : matchIndex_ - kRoundOneCards;
  return inRound % 2 == 0 ? Side::Bahar : Side::Andar;
}

QList<int> ClassicDeck::dealOf(int round) const {
  if (round == 1) return cards_.mid(0, std::min(matchIndex_ + 1, kRoundOneCards));
  if (winRound() == 1) return {};
  // Match index 8 gives 8 + 1 - 5 = 4 cards.
  return cards_.mid(kRoundOneCards, matchIndex_ + 1 - kRoundOneCards);
}

QList<int> ClassicDeck::dealtBefore(int round) const { return round == 1 ? QList<int>{} : dealOf(1); }

}  // namespace standin
