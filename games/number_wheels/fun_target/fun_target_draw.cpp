// The draw cycle: the countdown and its marks, the time re-sync, the result with its tries, the
// wheel spin counted in displayed frames, the win display and the history strip.
#include "games/number_wheels/fun_target/fun_target.h"

#include "games/kernel/stake_limits.h"
#include "games/kernel/ticket_line.h"
#include "shell/clips/coin_shower.h"
#include "shell/launchers/reply_keys.h"
#include "shell/server/game_calls.h"
#include "shell/server/game_server.h"
#include "shell/ticket/number_text.h"
#include "shell/ticket/time_text.h"

#include <cmath>

namespace games {

// The text is left alone while the countdown is frozen or a full period remains. The blink is
// started only if it is not already playing, so that each tick below 10 does not throw it back to
// its start; at 10 or more it is parked on look 20, which paints nothing.
void FunTarget::tickText(int r) {
  if (!countdown_.frozen() && r < table_.period())
    control(QStringLiteral("fortune_time_txt")).setText(countdownText(r));
  auto blink = control(QStringLiteral("timer_blink"));
  if (r < 10) {
    if (!blink.playing()) blink.play();
  } else {
    blink.stop();
    blink.gotoLook(20);
  }
}

// Starts the spin when betting time runs out. If the result is already in, the wheel can land at
// once; if not, the countdown is frozen and the wait flag set, and applyResult() later does the
// landing.
void FunTarget::fortune_gameTimerComplete_fn() {
  auto wheel = control(QStringLiteral("fortune_wheel"));
  spin_.restart();
  if (g_.fortune_draw_completed) {
    // The wheel is put 170 degrees past its stop angle: number 3 stops at -110, so it is set to 60
    // here. wheelStop() sets the exact angle at the end.
    wheel.setRotation(fortune_wheelAngle[winPosition()] + 170);
    spin_.land();
  } else {
    g_.fortune_game_rotation_wait = true;
    countdown_.freeze(true);
  }
  sounds_.stopAll();
  if (auto* drum = sounds_.keptSound(QStringLiteral("spin_win_sound"))) drum->play();
  visit_.setShowing(true);
  runSpin(visit_, spin_, [this] { wheelStop(); });
  control(QStringLiteral("inner_circle")).play();
}

void FunTarget::applyResult(const shell::ServerReply& r, int ticketSerialAtAsk) {
  // Every key is read before anything is written: an unreadable one leaves all as it was.
  const double credit = r.number(QStringLiteral("credit"));
  // The range matters because the winning number picks one of ten wheel angles and a history look.
  const int win = r.whole(QStringLiteral("winNumber"), 0, 9);
  // Skips ten characters of date and a separator and keeps the hh:mm that follows. A text too
  // short for that gives an empty string.
  const QString nextDraw = r.text(QStringLiteral("next_draw")).mid(11, 5);
  const double joker = r.number(QStringLiteral("double_bonus"));
  const double won = r.number(QStringLiteral("winAmount"));
  const auto limits = updatedLimits(r);
  // History lists that cannot be read leave the strip as it is from the first row on.
  bool historyRead = true;
  // Reading a key yields a write to be run later, so the three lists change together or not at
  // all. A failure here is caught and only marks the history, while one in the keys above ends the
  // whole method.
  std::vector<shell::Commit> history;
  try {
    for (const auto& k : {shell::drawsKey(QStringLiteral("history"), g_.fortune_history),
                          shell::drawTimesKey(QStringLiteral("fortune_history_time"), g_.fortune_history_time),
                          shell::drawsKey(QStringLiteral("fortune_history_bonus"), g_.fortune_history_bonus)})
      history.push_back(k(r));
  } catch (const shell::ReplyError&) {
    historyRead = false;
  }

  g_.fortune_draw_completed = true;
  balance() = serverBalance(credit, ticketSerialAtAsk);
  g_.fortune_win_position = win;
  host_.state().next_draw_time = nextDraw;
  g_.fortune_joker = joker;
  g_.fortune_won_amount = won;
  if (limits) fortune_setBetMaxvalues(*limits);
  // The countdown ran out before this result came. Clearing the flag and unfreezing undo what
  // fortune_gameTimerComplete_fn() set, and the spin already running is now told to land.
  if (g_.fortune_game_rotation_wait) {
    g_.fortune_game_rotation_wait = false;
    countdown_.freeze(false);
    control(QStringLiteral("fortune_wheel")).setRotation(fortune_wheelAngle[winPosition()] + 170);
    spin_.land();
  }
  s_.historyUnreadable = !historyRead;
  if (historyRead)
    for (const auto& write : history) write();
}

// Keeps the angle within one turn, with fmod holding the sign: 350 + 20 becomes 10.
void FunTarget::turnWheel(double step) {
  auto wheel = control(QStringLiteral("fortune_wheel"));
  wheel.setRotation(std::fmod(wheel.rotation() + step, 360.0));
}

void FunTarget::spinMark() {
  sounds_.stopAll();
  if (auto* drum = sounds_.keptSound(QStringLiteral("spin_win_sound"))) drum->play();
}

// Closes the spin on the exact angle and shows the result. The completed flag is dropped here so
// that the next spin waits for its own result. The won amount is kept, since the pop-up still
// reads it; winDisplayEnded() clears it.
void FunTarget::wheelStop() {
  control(QStringLiteral("fortune_wheel")).setRotation(fortune_wheelAngle[winPosition()]);
  control(QStringLiteral("fortune_wheel_glow")).play();
  control(QStringLiteral("fortune_totalwin")).setText(money(g_.fortune_won_amount));
  control(QStringLiteral("nextDraw_time")).setText(shell::am_pm_fun(host_.state().next_draw_time));
  auto ring = control(QStringLiteral("inner_circle"));
  ring.stop();
  showBonus();
  g_.fortune_draw_completed = false;
  sounds_.stopAll();
  sounds_.playFresh(QStringLiteral("for_wheel_end"));
  fortune_historyfN();
  syncGroup();
  winDisplay_.start(g_.fortune_won_amount);
}

void FunTarget::winShower() { shell::clips::playCoinShower(control(QStringLiteral("winCoins"))); }

void FunTarget::winPopup() {
  control(QStringLiteral("fortune_win_popup")).setVisible(true);
  control(QStringLiteral("win_txt")).setText(shell::numberText(g_.fortune_won_amount));
}

void FunTarget::winDisplayEnded() {
  control(QStringLiteral("fortune_win_popup")).setVisible(false);
  control(QStringLiteral("win_txt")).setText({});
  control(QStringLiteral("fortune_wheel_glow")).gotoLook(1);
  g_.fortune_won_amount = 0;
  // Stakes left unsent on the board were kept out of the result's credit: they go back (a ticket
  // still under way keeps its own).
  board_.clear(balance(), flight_);
  fortune_reset_values_fn();
  visit_.setShowing(false);
  endTicketLine(host_, table_.screen());
  reopenIfBettingPhase(0.5);
}

// Betting opens only in the betting phase, with enough time left and if it is not open yet. A
// scale of 0 opens it silently, as after an accepted ticket; a positive one also shows and sounds
// the invitation.
void FunTarget::reopenIfBettingPhase(double scale) {
  if (!visit_.bettingPhase() || countdown_.remaining() < table_.reopenFrom || betting_.isOpen()) return;
  fortune_enableBetting_fn();
  if (scale <= 0) return;
  showMessage(QStringLiteral("place_chip"), {}, scale);
  sounds_.playFresh(QStringLiteral("place_bet_sound"));
}

void FunTarget::fortune_historyfN() {
  for (int i = 0; i < 10; ++i) {
    auto num = control(QStringLiteral("hst_%1").arg(i));
    auto time = control(QStringLiteral("hst_time_%1").arg(i));
    auto bonus = control(QStringLiteral("hst_bns_%1").arg(i));
    auto tile = control(QStringLiteral("hst_tile_%1").arg(i));
    tile.gotoLook(1);
    num.setText({});
    time.setText({});
    bonus.setText({});
    if (s_.historyUnreadable) return;
    if (i >= g_.fortune_history.size()) continue;
    const double n = g_.fortune_history.at(i);
    if (std::isnan(n)) continue;  // a draw not made, or no number: its row stays empty
    num.setText(QString::number(n, 'g', 15));
    // Number 7 selects look 9. A number outside 0 to 9 is still written, but on the empty tile.
    if (n >= 0 && n <= 9) tile.gotoLook(shell::clampWhole(n, 0, 9) + 2);
    time.setText(shell::convertToAMPM(g_.fortune_history_time.value(i)));
    const double mult = g_.fortune_history_bonus.value(i, 0);
    // A multiplier of 2 reads "2X"; 1, or an entry missing from a shorter list, leaves the text
    // empty.
    if (mult > 1) bonus.setText(QString::number(mult, 'g', 15) + QStringLiteral("X"));
  }
}

}  // namespace games
