// The board: twelve sign cells, rows and columns, six coins, Double, Clear, Repeat, and betting
// open and closed.
#include "games/sign_wheels/khelo_rashi/khelo_rashi.h"

#include "shell/clips/message_box.h"
#include "shell/ticket/number_text.h"

#include <algorithm>

namespace games {

using platform::Input;

// Handlers are collected in betting_, not attached to the controls for good, so that
// add_kr_betting and remove_kr_betting can switch the whole set with one call. A new betting
// control belongs here too, or it would ignore the closing of bets.
void KheloRashi::wireBetting() {
  for (int i = 0; i < kSigns; ++i) {
    const QString cell = QStringLiteral("kr_betpos%1").arg(i);
    betting_.add(cell, Input::Press, [this, i](const auto&) { kr_bettingStarts(i); });
    betting_.add(cell, Input::RightPress, [this, i](const auto&) { kr_betRemoving_fn(i); });
  }
  for (int v : table_.coins)
    betting_.add(QStringLiteral("kr_coin_%1").arg(v), Input::Press, [this, v](const auto&) { kr_CoinSelectfN(v); });
  betting_.add(QStringLiteral("kr_doubleup_btn"), Input::Press, [this](const auto&) { kr_Double_Up(); });
  betting_.add(QStringLiteral("kr_clear_btn"), Input::Press, [this](const auto&) { clearAll_kr_Bets_fn(); });
  betting_.add(QStringLiteral("kr_repeat_btn"), Input::Click, [this](const auto&) { kr_RebetfN(); });
  betting_.add(QStringLiteral("kr_bet_btn"), Input::Press, [this](const auto&) { kr_PurchaseTicket_fn(); });
  betting_.add(QStringLiteral("kr_Claim_txt"), Input::KeyDown, [this](const platform::InputEvent& ev) {
    if (shown() && (ev.key == Qt::Key_Return || ev.key == Qt::Key_Enter))
      kr_claim_fn(control(QStringLiteral("kr_Claim_txt")).text());
  });
  betting_.add(QStringLiteral("kr_claim_btn"), Input::Press, [this](const auto&) {
    sounds_.playShared(&shell::SharedSounds::selectSnd);
    kr_claim_fn(control(QStringLiteral("kr_Claim_txt")).text());
  });
  for (int line = 0; line < kKheloRashiLines; ++line) {
    const QString name =
        line < 3 ? QStringLiteral("kr_rowBet%1").arg(line) : QStringLiteral("kr_columnBet%1").arg(line - 3);
    betting_.add(name, Input::Press, [this, line](const auto&) { kr_addRowColumBet_fn(line); });
  }
}

void KheloRashi::add_kr_betting() {
  // Every cell goes to look 2, which also puts out the lit sign of the last draw.
  for (int i = 0; i < kSigns; ++i) control(QStringLiteral("kr_betpos%1").arg(i)).gotoLook(2);
  betting_.open();
}

void KheloRashi::remove_kr_betting() {
  // While the draw's result is in, its win stays shown until betting next begins.
  if (!resultIn()) {
    control(QStringLiteral("krwin_popup")).setVisible(false);
    s_.kr_totalwin = 0;
  }
  for (int i = 0; i < kSigns; ++i) {
    auto cell = control(QStringLiteral("kr_betpos%1").arg(i));
    // A cell at look 3 shows the drawn sign and stays lit; only the others are dimmed.
    if (cell.look() != 3) cell.gotoLook(1);
  }
  betting_.close();
}

void KheloRashi::showCell(int i) {
  const double v = board_.at(i).value;
  // A cell without a stake shows an empty label, not a zero.
  control(QStringLiteral("kr_betpos%1.value_txt").arg(i)).setText(v > 0 ? shell::numberText(v) : QString());
}

void KheloRashi::showTotals() {
  control(QStringLiteral("kr_total_bet_txt")).setText(shell::numberText(board_.total()));
  control(QStringLiteral("kr_balance_txt")).setText(money(balance()));
  // The launcher's group keeps its own copy of the previous total, renewed with each refresh of
  // the totals.
  g_.kr_previous_total = board_.previousTotal();
}

void KheloRashi::drawLimit() { message(QStringLiteral("Draw limit reached.")); }

void KheloRashi::tableLimitReached() {
  message(QStringLiteral("Maximum allowed = %1").arg(table_.stakes.tableLimit, 0, 'f', 0));
}

void KheloRashi::kr_bettingStarts(int i) {
  // A sign the limits list did not reach takes no stake, silently.
  if (i >= limitsCovered_) return;
  // The outcome decides everything below: only Placed touches the cell, the totals and the
  // message, and every other outcome is left to stakeRefused.
  const StakeOutcome out = board_.stake(i, s_.krCoin_value, balance());
  switch (out) {
    case StakeOutcome::Placed:
      control(QStringLiteral("kr_betpos%1").arg(i)).gotoLook(2);
      showCell(i);
      sounds_.playShared(&shell::SharedSounds::bet_snd);
      showTotals();
      info({});
      shell::clips::hideMessage(control(QStringLiteral("kr_msg")));
      break;
    default:
      stakeRefused(out);
  }
}

void KheloRashi::kr_addRowColumBet_fn(int line) {
  // Each member by the stake rule on its own, in the line's order.
  for (int i : kheloRashiLine(line)) kr_bettingStarts(i);
}

void KheloRashi::kr_betRemoving_fn(int i) {
  // Look 2 is the open state, so a right press on a dimmed or lit cell takes nothing back.
  if (control(QStringLiteral("kr_betpos%1").arg(i)).look() != 2) return;
  if (!board_.takeBack(i, balance())) return;
  showCell(i);
  showTotals();
}

void KheloRashi::clearAll_kr_Bets_fn() {
  board_.clear(balance(), flight_);
  showTotals();
  // Overwrites the total that showTotals has just written, so a cleared board reads a plain 0.
  control(QStringLiteral("kr_total_bet_txt")).setText(QStringLiteral("0"));
  for (int i = 0; i < kSigns; ++i) {
    // Cells are left looking open, even when closeOfBetting calls this; it runs remove_kr_betting
    // afterwards, and the reverse order would leave closed cells undimmed.
    control(QStringLiteral("kr_betpos%1").arg(i)).gotoLook(2);
    showCell(i);
  }
}

void KheloRashi::kr_CoinSelectfN(int coin) {
  for (int v : table_.coins) control(QStringLiteral("kr_coin_%1").arg(v)).gotoLook(v == coin ? 2 : 1);
  s_.krCoin_value = coin;
}

void KheloRashi::kr_Double_Up() {
  const DoubleOutcome out = board_.multiply(table_.doubling, balance());
  if (!doublingDone(out)) return;
  // A doubling can succeed while some cells were held back; a non-empty refused list brings up the
  // draw limit message.
  showRestaked(!out.refused.isEmpty());
}

void KheloRashi::showRestaked(bool someRefused) {
  for (int i = 0; i < kSigns; ++i) {
    if (board_.at(i).value > 0) control(QStringLiteral("kr_betpos%1").arg(i)).gotoLook(2);
    showCell(i);
  }
  if (someRefused) drawLimit();
  showTotals();
}

void KheloRashi::kr_RebetfN() {
  // Repeat needs an empty board and at least reopenFrom seconds: with 11 in the table, it works at
  // 11 and does nothing at 10.
  if (g_.kr_time_remaining < table_.reopenFrom || board_.total() > 0) return;
  const RepeatOutcome out = board_.repeat(balance());
  if (!out.done) return;
  showRestaked(!out.refused.isEmpty());
}

void KheloRashi::kr_reset_values_fn() {
  board_.empty();
  showEmptyBoard();
  // While a result is in or its show runs, the win figures stay; they are wiped only outside that
  // time.
  if (!resultIn()) {
    s_.kr_totalwin = 0;
    control(QStringLiteral("kr_total_win_txt")).setText({});
  }
}

void KheloRashi::showEmptyBoard() {
  for (int i = 0; i < kSigns; ++i) {
    control(QStringLiteral("kr_betpos%1").arg(i)).gotoLook(2);
    showCell(i);
  }
  control(QStringLiteral("kr_total_bet_txt")).setText({});
  control(QStringLiteral("kr_balance_txt")).setText(money(balance()));
}

void KheloRashi::kr_setBetMaxvalues(const QList<double>& limits) {
  board_.setLimits(limits);
  // Remembers how many cells have a limit, at most twelve. A list of 8 lets cells 0 to 7 take
  // stakes, while kr_bettingStarts ignores 8 to 11; an empty list closes all of them.
  limitsCovered_ = static_cast<int>(std::min<qsizetype>(limits.size(), kSigns));
}

}  // namespace games
