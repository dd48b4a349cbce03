// The board: coins, single and group stakes, the right press, Double, Clear and Repeat.
#include "games/twelve_boards/twelve_board.h"

#include "shell/clips/message_box.h"

namespace games {

// Returns the table's coins to look 1 before lighting the chosen one, so a single coin is lit.
// coin_ is what stakeOne and stakeGroup place from here on; it is 0 until a coin has been chosen.
void TwelveBoard::selectCoin(int value) {
  for (int v : table_.coins) control(t_.names.coin.arg(v)).gotoLook(1);
  play(t_.sounds.coinChoice);
  coin_ = value;
  control(t_.names.coin.arg(value)).gotoLook(2);
}

// A stakedLook of 0 means leave the look as it is, unless the position is empty. So a doubled tile
// that goes from 40 to 20 keeps its ring and changes only its figure, while at 0 it falls back to
// look 1 with no text.
void TwelveBoard::showPosition(int i, int stakedLook) {
  const double v = board_.at(i).value;
  auto pos = position(i);
  if (v <= 0)
    pos.gotoLook(1);
  else if (stakedLook > 0)
    pos.gotoLook(stakedLook);
  pos.child(t_.names.positionText).setText(v > 0 ? plain(v) : QString());
}

void TwelveBoard::showBoard() {
  for (int i = 0; i < kBoardPositions; ++i) showPosition(i, t_.stakedLook);
}

void TwelveBoard::showTotals() {
  control(t_.names.total).setText(board_.total() > 0 ? plain(board_.total()) : t_.emptyTotalText);
  control(t_.names.balance).setText(money(balance()));
}

// Sets looks only; it does not stop a press. Double is lit while the balance covers the present
// total once more: a total of 40 needs a balance of at least 40. Repeat rests here whatever the
// board holds, and clearBoard is where it may light again.
void TwelveBoard::refreshButtons() {
  if (!t_.buttonLooks) return;
  const auto& n = t_.names;
  const bool staked = board_.total() > 0;
  control(n.repeatButton).gotoLook(2);
  control(n.doubleButton).gotoLook(staked && board_.total() <= balance() ? 1 : 2);
  control(n.clearButton).gotoLook(staked ? 1 : 2);
  control(n.buyButton).gotoLook(staked ? 1 : 2);
}

void TwelveBoard::drawLimitReached() { notice(Notice::Popup, QStringLiteral("Draw limit reached.")); }

void TwelveBoard::topUpNeeded() { notice(t_.topUpNotice, t_.texts.topUp); }

void TwelveBoard::tableLimitReached() {
  notice(Notice::Popup, QStringLiteral("Maximum allowed = ") + plain(table_.stakes.tableLimit));
}

void TwelveBoard::stakeOne(int i) {
  const StakeOutcome out = board_.stake(i, coin_, balance());
  if (out != StakeOutcome::Placed) {
    stakeRefused(out);
    return;
  }
  showPosition(i, t_.stakedLook);
  showTotals();
  if (t_.singleStakeClearsWin) control(t_.names.win).setText({});
  if (t_.stakeClearsStrip) hideStrip();
  play(t_.sounds.stake);
  shell::clips::hideMessage(control(t_.names.popup));
  refreshButtons();
}

// Members are staked one by one, and a refusal neither undoes the earlier ones nor stops the later
// ones. With coin 10 and a balance of 20, a group of three places two and gets TopUp for the
// third, which passes silently when groupSkipsShortBalance is set.
void TwelveBoard::stakeGroup(const GroupBet& group) {
  const QList<StakeOutcome>& order = t_.groupOrder.isEmpty() ? table_.stakes.order : t_.groupOrder;
  for (int i : group.members) {
    const StakeOutcome out = board_.stake(i, coin_, balance(), order);
    if (out == StakeOutcome::Placed) {
      if (t_.stakeClearsStrip) hideStrip();
      showPosition(i, t_.stakedLook);
      play(t_.sounds.groupStake);
      shell::clips::hideMessage(control(t_.names.popup));
      refreshButtons();
    } else if (!(out == StakeOutcome::TopUp && t_.groupSkipsShortBalance)) {
      stakeRefused(out);
    }
  }
  showTotals();
  control(t_.names.win).setText({});
}

void TwelveBoard::removeStake(int i) {
  // An empty position is left before the sound, so a press there does nothing at all.
  if (board_.at(i).value <= 0) return;
  play(t_.sounds.removal);
  if (t_.rightPressTakesLast)
    board_.takeBackLast(i, balance());
  else
    board_.takeBack(i, balance());
  showTotals();
  showPosition(i, 0);
  if (board_.at(i).value <= 0) position(i).gotoLook(1);
  refreshButtons();
}

void TwelveBoard::doubleBoard() {
  // The old values are kept to tell which positions really grew. One that was refused holds its
  // old value, so it keeps its look, while the others take the doubled look.
  QList<double> before;
  for (int i = 0; i < kBoardPositions; ++i) before << board_.at(i).value;
  const DoubleOutcome out = board_.multiply(table_.doubling, balance());
  if (!doublingDone(out, t_.doubleTellsTopUp)) return;
  for (int i = 0; i < kBoardPositions; ++i)
    showPosition(i, board_.at(i).value != before.at(i) ? t_.doubledLook : 0);
  if (!out.refused.isEmpty()) stakeRefused(StakeOutcome::DrawLimit);
  play(t_.sounds.boardButton);
  showTotals();
  refreshButtons();
}

void TwelveBoard::clearBoard() {
  if (board_.total() <= 0) return;
  board_.clear(balance(), flight_);
  for (int i = 0; i < kBoardPositions; ++i) showPosition(i, 0);
  play(t_.sounds.clear.isEmpty() ? t_.sounds.boardButton : t_.sounds.clear);
  showTotals();
  // Must follow showTotals, which has just written emptyTotalText into this same control.
  control(t_.names.total).setText(t_.clearedTotalText);
  if (!t_.texts.cleared.isEmpty()) notice(Notice::Strip, t_.texts.cleared);
  if (t_.buttonLooks) {
    const auto& n = t_.names;
    // Asked after the refund, so the balance it is judged by already includes the stakes that came
    // back.
    control(n.repeatButton).gotoLook(board_.repeatShown(balance()) ? 1 : 2);
    for (const QString& b : {n.doubleButton, n.clearButton, n.buyButton}) control(b).gotoLook(2);
  }
}

void TwelveBoard::repeatBoard() {
  // The same limit as in tickText: with reopenFrom at 10, a press at 10 seconds still repeats and
  // one at 9 does not.
  const bool due = remaining() >= table_.reopenFrom;
  const RepeatOutcome out = due ? board_.repeat(balance()) : RepeatOutcome{};
  if (!out.done) {
    if (t_.repeatTellsTopUp && board_.previousTotal() > balance()) stakeRefused(StakeOutcome::TopUp);
    return;
  }
  showBoard();
  if (!out.refused.isEmpty()) stakeRefused(StakeOutcome::DrawLimit);
  control(t_.names.win).setText({});
  play(t_.sounds.boardButton);
  showTotals();
  control(t_.names.total).setText(plain(board_.total()));
  refreshButtons();
}

// The refund has to come before resetBoard, which empties the board without paying anything back;
// the other way round the unsent stakes would be lost.
void TwelveBoard::returnUnsentStakes() {
  // A ticket still under way carries its stakes: the server has them, they stay spent.
  board_.clear(balance(), flight_);
  resetBoard();
}

void TwelveBoard::resetBoard() {
  board_.empty();
  for (int i = 0; i < kBoardPositions; ++i) showPosition(i, 0);
  control(t_.names.total).setText(t_.emptyTotalText);
  // Written here as well because returnUnsentStakes may just have changed the balance.
  control(t_.names.balance).setText(money(balance()));
}

}  // namespace games
