/*
 * Holds the board's fixed rows and adds up what a house card pays on them, finding each position
 * by its index, so the row order and the index arithmetic must change together.
 */
#include "games/andar_bahar/andar_bahar/andar_bahar_table.h"

#include "games/andar_bahar/cards.h"

namespace games {

const QList<AbPositionRow>& ab_positions() {
  static const QList<AbPositionRow> rows = [] {
    QList<AbPositionRow> r;
    // Rank n lands at index n - 1, which puts small, perfect and big at 13 to 15, the suits at 16
    // to 19 and the colours at 20 and 21.
    for (int rank = 1; rank <= 13; ++rank) r.append({QStringLiteral("ab_card%1").arg(rank), rankName(rank), 10000, 12});
    r.append({QStringLiteral("ab_small"), QStringLiteral("Small"), 10000, 2});
    r.append({QStringLiteral("ab_7"), QStringLiteral("Perfect"), 10000, 12});
    r.append({QStringLiteral("ab_big"), QStringLiteral("Big"), 10000, 2});
    r.append({QStringLiteral("ab_hearts"), QStringLiteral("Hearts"), 10000, 3.75});
    r.append({QStringLiteral("ab_dice"), QStringLiteral("Dice"), 10000, 3.75});
    r.append({QStringLiteral("ab_spade"), QStringLiteral("Spades"), 10000, 3.75});
    r.append({QStringLiteral("ab_clubs"), QStringLiteral("Clubs"), 10000, 3.75});
    r.append({QStringLiteral("ab_red"), QStringLiteral("Red"), 10000, 1.95});
    r.append({QStringLiteral("ab_black"), QStringLiteral("Black"), 10000, 1.95});
    r.append({QStringLiteral("ab_andar"), QStringLiteral("Andar"), 60000, 1.95});
    r.append({QStringLiteral("ab_bahar"), QStringLiteral("Bahar"), 60000, 1.95});
    return r;
  }();
  return rows;
}

double ab_winCheck_fn(const QList<double>& stakes, int card) {
  const auto& rows = ab_positions();
  // A stake missing from a short list counts as 0.
  auto pays = [&](int i) { return stakes.value(i) * rows[i].multiplier; };
  double win = 0;
  win += pays(16 + static_cast<int>(cardSuit(card)));
  win += pays(isRedCard(card) ? 20 : 21);
  const int r = cardRank(card);
  // A 7 with 10 on its rank and 10 on perfect adds 120 + 120 here and below.
  win += pays(r - 1);
  if (r <= 6)
    win += pays(13);
  else if (r == 7)
    win += pays(14);
  else
    win += pays(15);
  return win;
}

}  // namespace games
