// Board and stakes: coins, presses, the keypad, Double, Clear, Repeat, limits, betting open
// and closed.
#include "games/number_wheels/fun_target/fun_target.h"

namespace games {

using platform::Input;

// Handlers are added once, from the constructor, and are then opened and closed together by
// fortune_enableBetting_fn and fortune_disableBetting_fn. The claim button and field belong to the
// same set, so they follow betting too. Each closure holds its own copy of i, as the loop variable
// is gone by the time a press arrives.
void FunTarget::wireBetting() {
  for (int i = 0; i < table_.positions; ++i) {
    const QString pos = QStringLiteral("fortune_bet%1").arg(i);
    betting_.add(pos, Input::Press, [this, i](const auto&) { fortune_addBets_fn(i); });
    betting_.add(pos, Input::RightPress, [this, i](const auto&) { fortune_rightClick_remBet_fn(i); });
  }
  betting_.add({}, Input::KeyDown, [this](const platform::InputEvent& ev) { fortune_keydown_bet_fn(ev); });
  betting_.add({}, Input::KeyUp, [this](const auto&) { fortune_keyup_bet_fn(); });
  betting_.add(QStringLiteral("fortune_double_btn"), Input::Press, [this](const auto&) { fortune_double_fn(); });
  betting_.add(QStringLiteral("fortune_clear_btn"), Input::Press, [this](const auto&) {
    // With nothing staked, Clear does nothing.
    if (board_.total() > 0) fortune_clearAll_Bets();
  });
  betting_.add(QStringLiteral("fortune_previous_btn"), Input::Click,
               [this](const auto&) { fortune_prevBet_mouseEvent_fn(); });
  betting_.add(QStringLiteral("fortune_bet_btn"), Input::Click, [this](const auto&) { fortune_buyCoupon_fn(); });
  betting_.add(QStringLiteral("fortune_claim_btn"), Input::Press, [this](const auto&) {
    auto field = control(QStringLiteral("fortune_claim_txt"));
    fortune_claim_fn(field.text());
  });
  betting_.add(QStringLiteral("fortune_claim_txt"), Input::KeyDown, [this](const platform::InputEvent& ev) {
    if (ev.key == Qt::Key_Return || ev.key == Qt::Key_Enter)
      fortune_claim_fn(control(QStringLiteral("fortune_claim_txt")).text());
  });
}

// Only Repeat can appear at this point; Double, Clear and Bet wait until there is a stake for them
// to act on.
void FunTarget::fortune_enableBetting_fn() {
  betting_.open();
  showRepeatIfDue();
}

// Shuts the handlers and puts away the last win's popup, glow and amount. It leaves the stakes
// alone, and closeOfBetting relies on that to buy them afterwards.
void FunTarget::fortune_disableBetting_fn() {
  control(QStringLiteral("fortune_win_popup")).setVisible(false);
  betting_.close();
  // A digit still held down would otherwise go on staking through the timer, which does not pass
  // through the closed handlers.
  betTimer_->stop();
  for (const char* b : {"fortune_double_btn", "fortune_previous_btn", "fortune_clear_btn", "fortune_bet_btn"})
    control(QLatin1String(b)).setVisible(false);
  control(QStringLiteral("fortune_wheel_glow")).gotoLook(1);
  g_.fortune_won_amount = 0;
  control(QStringLiteral("fortune_totalwin")).setText({});
}

void FunTarget::fortune_coin_display_fn() {
  for (int v : table_.coins)
    control(QStringLiteral("fortune_coin_%1").arg(v)).gotoLook(v == g_.fortune_coinValue ? 2 : 1);
}

// Repeat is left out because it goes the other way: it is offered on an empty board and hidden
// once stakes are down.
void FunTarget::showBoardButtons(bool stakes) {
  for (const char* b : {"fortune_double_btn", "fortune_clear_btn", "fortune_bet_btn"})
    control(QLatin1String(b)).setVisible(stakes);
}

// This can show the button but does not hide it, so a caller whose change may end the offer hides
// it first, as fortune_clearAll_Bets does.
void FunTarget::showRepeatIfDue() {
  if (board_.repeatShown(balance())) control(QStringLiteral("fortune_previous_btn")).setVisible(true);
}

void FunTarget::fortune_displayCoin_fn(int i) {
  const double v = board_.at(i).value;
  auto pos = control(QStringLiteral("fortune_bet%1").arg(i));
  pos.gotoLook(v > 0 ? 2 : 1);
  // Fifteen digits keep large stakes in plain figures; the default six would show 1000000 as
  // 1e+06. An empty cell gets no text instead of a 0.
  pos.child(QStringLiteral("bet_txt")).setText(v > 0 ? QString::number(v, 'g', 15) : QString());
}

void FunTarget::topUpNeeded() { showMessage(QStringLiteral("top_up"), {}, 0.5); }

void FunTarget::tableLimitReached() {
  showMessage(QStringLiteral("dynamic"),
              QStringLiteral("Maximum allowed = %1").arg(table_.stakes.tableLimit, 0, 'f', 0), 0.5);
}

// A press, a keypad digit and the hold timer all stake through here, so they share the board's
// checks and the same redraw. A refused stake goes to stakeRefused for its message and leaves
// cells, totals and buttons as they were.
void FunTarget::fortune_addBets_fn(int i) {
  const StakeOutcome out = board_.stake(i, g_.fortune_coinValue, balance());
  if (out != StakeOutcome::Placed) {
    stakeRefused(out);
    return;
  }
  fortune_displayCoin_fn(i);
  control(QStringLiteral("fortune_total_bet")).setText(money(board_.total()));
  control(QStringLiteral("balance_txt")).setText(money(balance()));
  control(QStringLiteral("fortune_totalwin")).setText(QStringLiteral("0.00"));
  showBoardButtons(true);
  control(QStringLiteral("fortune_previous_btn")).setVisible(false);
  hideMessage();
  sounds_.playFresh(QStringLiteral("bet_sound"));
  syncGroup();
}

// When the board has nothing to take back at i, nothing is redrawn. Taking the last stake off
// returns the buttons to the empty-board state, where Repeat may be offered again.
void FunTarget::fortune_rightClick_remBet_fn(int i) {
  if (!board_.takeBack(i, balance())) return;
  control(QStringLiteral("fortune_total_bet")).setText(money(board_.total()));
  control(QStringLiteral("balance_txt")).setText(money(balance()));
  fortune_displayCoin_fn(i);
  if (board_.total() <= 0) {
    showBoardButtons(false);
    showRepeatIfDue();
  }
  syncGroup();
}

void FunTarget::fortune_keydown_bet_fn(const platform::InputEvent& ev) {
  if (!shown()) return;
  // Stopped before any other check, so that pressing another key, even one that stakes nothing,
  // ends the hold under way.
  betTimer_->stop();
  if (balance() < g_.fortune_coinValue) return;
  // Only the numeric keypad stakes; the digits of the main row do nothing here.
  if (!ev.keypad || ev.key < Qt::Key_0 || ev.key > Qt::Key_9) return;
  // The digit keys have consecutive codes, so keypad 7 gives position 7.
  const int i = ev.key - Qt::Key_0;
  fortune_addBets_fn(i);
  s_.fortune_bet_point = i;
  // Resetting before the start gives each hold a full period before its first repeat; the press
  // itself has already staked once.
  betTimer_->reset();
  betTimer_->start();
}

// Releasing any key ends the hold, not just the digit that began it.
void FunTarget::fortune_keyup_bet_fn() { betTimer_->stop(); }

// One repeat of the held digit, with balance and position limit checked again because each tick
// uses up some of both. With a coin of 50 and a balance of 30 the hold ends without a message;
// when the position is full, the draw limit message is shown as well.
void FunTarget::fortune_bet_timer_addCoins() {
  const int i = s_.fortune_bet_point;
  if (i < 0 || i >= board_.size()) return;
  if (balance() >= g_.fortune_coinValue && board_.fits(i, g_.fortune_coinValue)) {
    fortune_addBets_fn(i);
    hideMessage();
    return;
  }
  if (!board_.fits(i, g_.fortune_coinValue)) fortune_displayDrawlimit();
  betTimer_->stop();
}

// Doubling can succeed in part: positions listed in refused bring up the limit message while the
// others are doubled, so every cell is redrawn from the board.
void FunTarget::fortune_double_fn() {
  const DoubleOutcome out = board_.doubleAll(balance());
  if (!doublingDone(out)) return;
  for (int i = 0; i < board_.size(); ++i) fortune_displayCoin_fn(i);
  if (!out.refused.isEmpty()) fortune_displayDrawlimit();
  control(QStringLiteral("fortune_total_bet")).setText(money(board_.total()));
  control(QStringLiteral("balance_txt")).setText(money(balance()));
  control(QStringLiteral("fortune_previous_btn")).setVisible(false);
  syncGroup();
}

// Unlike board_.empty(), clear is given the balance, so the stakes can go back to the player.
// Repeat is judged only after that, since whether it is offered depends on the balance.
void FunTarget::fortune_clearAll_Bets() {
  board_.clear(balance(), flight_);
  for (int i = 0; i < board_.size(); ++i) fortune_displayCoin_fn(i);
  control(QStringLiteral("fortune_total_bet")).setText({});
  control(QStringLiteral("balance_txt")).setText(money(balance()));
  showBoardButtons(false);
  control(QStringLiteral("fortune_previous_btn")).setVisible(false);
  showRepeatIfDue();
  syncGroup();
}

// Like Double, this may be carried out in part and then shows the limit message. Repeat is hidden
// afterwards, as the board now holds stakes.
void FunTarget::fortune_prevBet_mouseEvent_fn() {
  const RepeatOutcome out = board_.repeat(balance());
  if (!out.done) return;
  for (int i = 0; i < board_.size(); ++i) fortune_displayCoin_fn(i);
  if (!out.refused.isEmpty()) fortune_displayDrawlimit();
  control(QStringLiteral("fortune_totalwin")).setText({});
  control(QStringLiteral("fortune_total_bet")).setText(money(board_.total()));
  control(QStringLiteral("balance_txt")).setText(money(balance()));
  showBoardButtons(true);
  control(QStringLiteral("fortune_previous_btn")).setVisible(false);
  syncGroup();
}

// Empties the board without handing it the balance, so nothing is refunded here; use
// fortune_clearAll_Bets when the player should get the stakes back.
void FunTarget::fortune_reset_values_fn() {
  control(QStringLiteral("fortune_wheel_glow")).gotoLook(1);
  g_.fortune_timer_whl_rotation_val = 20;
  board_.empty();
  showEmptyBoard();
  g_.fortune_won_amount = 0;
  control(QStringLiteral("fortune_totalwin")).setText({});
}

void FunTarget::showEmptyBoard() {
  for (int i = 0; i < board_.size(); ++i) fortune_displayCoin_fn(i);
  control(QStringLiteral("fortune_total_bet")).setText({});
  control(QStringLiteral("balance_txt")).setText(money(balance()));
  syncGroup();
}

void FunTarget::fortune_setBetMaxvalues(const QList<double>& limits) { board_.setLimits(limits); }

void FunTarget::fortune_displayDrawlimit() {
  showMessage(QStringLiteral("dynamic"), QStringLiteral("Draw limit reached."));
}

}  // namespace games
