/*
 * Gives card wheel tables their common settings and translates between result codes, board slots,
 * card looks and wheel angles. cardWheelSlot maps a reply's number to a slot, with -1 for no
 * match, and cardWheelLook maps a slot to the look that shows its card. Both follow the table's
 * resultCode and share cardNumber's numbering. layTicket needs the entry labels and print order
 * filled in beforehand.
 */
#include "games/card_wheels/card_wheel/card_wheel_table.h"

#include <cmath>

namespace games {

namespace {

int suitIndex(art::Suit s) {
  switch (s) {
    case art::Suit::Hearts:
      return 0;
    case art::Suit::Spades:
      return 1;
    case art::Suit::Diamonds:
      return 2;
    case art::Suit::Clubs:
      return 3;
  }
  return 0;
}

int rankValue(const QString& rank) {
  if (rank == QLatin1String("A")) return 1;
  if (rank == QLatin1String("J")) return 11;
  if (rank == QLatin1String("Q")) return 12;
  if (rank == QLatin1String("K")) return 13;
  return rank.toInt();
}

}  // namespace

CardWheelTable cardWheelFamily() {
  CardWheelTable g;
  g.stakes.tableLimit = 100000;
  // A coin past the cell's limit is told first, then the table's; a short balance says nothing.
  g.stakes.order = {StakeOutcome::DrawLimit, StakeOutcome::TableLimit, StakeOutcome::TopUp};
  g.stakes.silent = {StakeOutcome::TopUp};
  g.stakes.minimumTicket = 2;
  g.doubling = MultiplyRules{2, MultiplyBalance::MoreThanTotal, true};
  // "wait" asks again after a second without limit; a status of 1 or any other counts for nothing.
  g.result = ResultPolicy{5, false, 1000, {}};
  g.result.status.one = ResultAction::Ignore;
  g.result.status.fail = ResultAction::Ignore;
  g.result.status.other = ResultAction::Ignore;
  g.result.leaveOnFailMessage = true;
  g.resync = ResyncPolicy{{30}, true, 10};
  g.ticksOnlyWhenShown = true;
  g.resyncRunsJumpedMarks = true;
  g.periodEndRunsLeftMarks = true;
  // A ticket refused as expired signs out, leaving the sounds as they are.
  g.expiredToLogin = true;
  g.expiryKeepsSounds = true;
  g.refundOnLeave = false;
  g.lastCallAt = -1;
  g.bet = betLayoutWithLists({QStringLiteral("bet_values")});
  g.ticket.detailsKey = QStringLiteral("bet_details");
  g.claimRule = ClaimStatusRule::TrueOrOne;
  g.claimBalanceKey = QStringLiteral("credit");
  return g;
}

// The labels are copied into the function, so later changes to entryLabels do not reach it.
// Entries A, B, C printed as C, A give 2, 0. Each printed label must be among the entries, as
// indexOf gives -1 otherwise.
void layTicket(CardWheelTable& t) {
  const QStringList labels = t.entryLabels;
  t.ticket.label = [labels](int entry) { return labels.value(entry); };
  t.ticket.printOrder.clear();
  for (const QString& label : t.printOrder) t.ticket.printOrder << static_cast<int>(labels.indexOf(label));
}

QList<QPair<QString, art::Suit>> suitsInOrder(const QStringList& words) {
  const art::Suit order[] = {art::Suit::Hearts, art::Suit::Spades, art::Suit::Diamonds, art::Suit::Clubs};
  QList<QPair<QString, art::Suit>> out;
  for (int i = 0; i < 4; ++i) out.append({words.value(i), order[i]});
  return out;
}

// Ace of hearts is 1, queen of diamonds 13 * 2 + 12 = 38, king of clubs 52. Reordering suitIndex
// would shift both the codes matched and the looks shown.
int cardNumber(const CardCell& cell) { return 13 * suitIndex(cell.suit) + rankValue(cell.rank); }

int cardWheelSlot(const CardWheelTable& t, double code) {
  // Turned away before the cast to int, which would otherwise cut 7.5 to a plausible 7.
  if (!std::isfinite(code) || code != std::floor(code)) return -1;
  const int n = static_cast<int>(code);
  switch (t.resultCode) {
    case ResultCode::SuitRankCode:
      return static_cast<int>(t.codes.indexOf(n));
    case ResultCode::CardNumber:
      for (int i = 0; i < t.cells.size(); ++i)
        if (cardNumber(t.cells[i]) == n) return i;
      return -1;
    case ResultCode::Slot:
      return n >= 0 && n < t.cells.size() ? n : -1;
  }
  return -1;
}

int cardWheelLook(const CardWheelTable& t, int slot) {
  if (slot < 0 || slot >= t.cells.size()) return 1;
  return t.resultCode == ResultCode::SuitRankCode ? slot + 1 : cardNumber(t.cells[slot]);
}

int wheelSegmentAt(double angle, int segments, double artTurn) {
  const double step = 360.0 / segments;
  // With 12 segments the step is 30, so 90 degrees and no artTurn give -3. C++ keeps the sign in
  // %, so segments is added before the second %, which makes that 9.
  const int k = static_cast<int>(std::lround((-angle - artTurn) / step));
  return ((k % segments) + segments) % segments;
}

}  // namespace games
