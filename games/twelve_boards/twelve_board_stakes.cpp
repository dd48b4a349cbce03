// The board: coins, single and group stakes, the right press, Double, Clear and Repeat.
#include "games/twelve_boards/twelve_board.h"

#include "shell/clips/message_box.h"

namespace games {

void TwelveBoard::selectCoin(int value) {
  for (int v : kernel_.coins) c(table_.names.coin.arg(v)).gotoLook(1);
  play(table_.sounds.coinChoice);
  coin_ = value;
  c(table_.names.coin.arg(value)).gotoLook(2);
}

void TwelveBoard::showPosition(int i, int stakedLook) {
  const double v = board_.at(i).value;
  auto pos = position(i);
  if (v <= 0)
    pos.gotoLook(1);
  else if (stakedLook > 0)
    pos.gotoLook(stakedLook);
  pos.child(table_.names.positionText).setText(v > 0 ? plain(v) : QString());
}

void TwelveBoard::showBoard() {
  for (int i = 0; i < kBoardPositions; ++i) showPosition(i, table_.stakedLook);
}

void TwelveBoard::showTotals() {
  c(table_.names.total).setText(board_.total() > 0 ? plain(board_.total()) : table_.emptyTotalText);
  c(table_.names.balance).setText(money(balance()));
}

void TwelveBoard::refreshButtons() {
  if (!table_.buttonLooks) return;
  const auto& n = table_.names;
  const bool staked = board_.total() > 0;
  c(n.repeatButton).gotoLook(2);
  c(n.doubleButton).gotoLook(staked && board_.total() <= balance() ? 1 : 2);
  c(n.clearButton).gotoLook(staked ? 1 : 2);
  c(n.buyButton).gotoLook(staked ? 1 : 2);
}

void TwelveBoard::stakeRefused(StakeOutcome outcome) {
  if (kernel_.stakes.isSilent(outcome)) return;
  switch (outcome) {
    case StakeOutcome::Placed:
    case StakeOutcome::Gated:
      return;
    case StakeOutcome::DrawLimit:
      notice(Notice::Popup, QStringLiteral("Draw limit reached."));
      return;
    case StakeOutcome::TopUp:
      notice(table_.topUpNotice, table_.texts.topUp);
      return;
    case StakeOutcome::TableLimit:
      notice(Notice::Popup, QStringLiteral("Maximum allowed = ") + plain(kernel_.stakes.tableLimit));
      return;
  }
}

void TwelveBoard::stakeOne(int i) {
  const StakeOutcome out = board_.stake(i, coin_, balance());
  if (out != StakeOutcome::Placed) {
    stakeRefused(out);
    return;
  }
  showPosition(i, table_.stakedLook);
  showTotals();
  if (table_.singleStakeClearsWin) c(table_.names.win).setText({});
  if (table_.stakeClearsStrip) hideStrip();
  play(table_.sounds.stake);
  shell::clips::hideMessage(c(table_.names.popup));
  refreshButtons();
}

void TwelveBoard::stakeGroup(const GroupBet& group) {
  const QList<StakeOutcome>& order = table_.groupOrder.isEmpty() ? kernel_.stakes.order : table_.groupOrder;
  for (int i : group.members) {
    const StakeOutcome out = board_.stake(i, coin_, balance(), order);
    if (out == StakeOutcome::Placed) {
      if (table_.stakeClearsStrip) hideStrip();
      showPosition(i, table_.stakedLook);
      play(table_.sounds.groupStake);
      shell::clips::hideMessage(c(table_.names.popup));
      refreshButtons();
    } else if (!(out == StakeOutcome::TopUp && table_.groupSkipsShortBalance)) {
      stakeRefused(out);
    }
  }
  showTotals();
  c(table_.names.win).setText({});
}

void TwelveBoard::removeStake(int i) {
  if (board_.at(i).value <= 0) return;
  play(table_.sounds.removal);
  if (table_.rightPressTakesLast)
    board_.takeBackLast(i, balance());
  else
    board_.takeBack(i, balance());
  showTotals();
  showPosition(i, 0);
  if (board_.at(i).value <= 0) position(i).gotoLook(1);
  refreshButtons();
}

void TwelveBoard::doubleBoard() {
  QList<double> before;
  for (int i = 0; i < kBoardPositions; ++i) before << board_.at(i).value;
  const DoubleOutcome out = board_.multiply(kernel_.doubling, balance());
  switch (out.kind) {
    case DoubleOutcome::Ignored:
      return;
    case DoubleOutcome::TableLimit:
      stakeRefused(StakeOutcome::TableLimit);
      return;
    case DoubleOutcome::TopUp:
      if (table_.doubleTellsTopUp) stakeRefused(StakeOutcome::TopUp);
      return;
    case DoubleOutcome::Doubled:
      break;
  }
  for (int i = 0; i < kBoardPositions; ++i)
    showPosition(i, board_.at(i).value != before.at(i) ? table_.doubledLook : 0);
  if (!out.refused.isEmpty()) stakeRefused(StakeOutcome::DrawLimit);
  play(table_.sounds.boardButton);
  showTotals();
  refreshButtons();
}

void TwelveBoard::clearBoard() {
  if (board_.total() <= 0) return;
  board_.clear(balance(), flight_);
  for (int i = 0; i < kBoardPositions; ++i) showPosition(i, 0);
  play(table_.sounds.clear.isEmpty() ? table_.sounds.boardButton : table_.sounds.clear);
  showTotals();
  c(table_.names.total).setText(table_.clearedTotalText);
  if (!table_.texts.cleared.isEmpty()) notice(Notice::Strip, table_.texts.cleared);
  if (table_.buttonLooks) {
    const auto& n = table_.names;
    c(n.repeatButton).gotoLook(board_.repeatShown(balance()) ? 1 : 2);
    for (const QString& b : {n.doubleButton, n.clearButton, n.buyButton}) c(b).gotoLook(2);
  }
}

void TwelveBoard::repeatBoard() {
  const bool due = remaining() >= kernel_.reopenFrom;
  const RepeatOutcome out = due ? board_.repeat(balance()) : RepeatOutcome{};
  if (!out.done) {
    if (table_.repeatTellsTopUp && board_.previousTotal() > balance()) stakeRefused(StakeOutcome::TopUp);
    return;
  }
  showBoard();
  if (!out.refused.isEmpty()) stakeRefused(StakeOutcome::DrawLimit);
  c(table_.names.win).setText({});
  play(table_.sounds.boardButton);
  showTotals();
  c(table_.names.total).setText(plain(board_.total()));
  refreshButtons();
}

void TwelveBoard::returnUnsentStakes() {
  // A ticket still under way carries its stakes: the server has them, they stay spent.
  board_.clear(balance(), flight_);
  resetBoard();
}

void TwelveBoard::resetBoard() {
  board_.empty();
  for (int i = 0; i < kBoardPositions; ++i) showPosition(i, 0);
  c(table_.names.total).setText(table_.emptyTotalText);
  c(table_.names.balance).setText(money(balance()));
}

}  // namespace games
