// The draw cycle: the countdown and its marks, the time re-sync, the result with its tries, the
// wheel spin counted in displayed frames, the win display and the history strip.
#include "games/number_wheels/fun_target/fun_target.h"

#include "shell/clips/coin_shower.h"
#include "shell/launchers/reply_keys.h"
#include "shell/server/game_calls.h"
#include "shell/server/game_server.h"
#include "shell/server/reply_status.h"
#include "shell/ticket/number_text.h"
#include "shell/ticket/time_text.h"

#include <cmath>

namespace games {

void FunTarget::fortune_gameTimer_fn(int r) {
  if (!g_.fortune_game_rotation_wait && r < table_.period)
    c(QStringLiteral("fortune_time_txt"))
        .setText(QStringLiteral("0%1 : %2").arg(r / 60).arg(r % 60, 2, 10, QLatin1Char('0')));
  auto blink = c(QStringLiteral("timer_blink"));
  if (r < 10) {
    if (!blink.playing()) blink.play();
  } else {
    blink.stop();
    blink.gotoLook(20);
  }
  marks_.pass(r);
}

void FunTarget::fortune_gameTimerComplete_fn() {
  auto wheel = c(QStringLiteral("fortune_wheel"));
  if (g_.fortune_draw_completed)
    wheel.setRotation(fortune_wheelAngle[winPosition()] + 170);
  else
    g_.fortune_game_rotation_wait = true;
  host_.stopAllSounds();
  if (drum5_) drum5_->play();
  host_.scheduler().onFrame(this, [this] { fortune_rotate_wheel_fn(); });
  c(QStringLiteral("inner_circle")).play();
  countdown_.replace(table_.period);
  marks_.newPeriod();
}

void FunTarget::fortune_timeFix_fn() {
  shell::GuardedHandlers h;
  h.screenShown = [this] { return shown(); };
  h.reply = [this](const shell::ServerReply& r) {
    const int s = table_.period - static_cast<int>(r.number(QStringLiteral("seconds")));
    if (countdown_.remaining() > s) {
      countdown_.replace(s);
      host_.state().time_fix = 0;
    }
  };
  h.unreadable = [this] { close_fortune_game_fn(); };
  h.failure = [](const QString&) {};
  host_.services().server->send(shell::timeRequest(table_.gameId), h);
}

void FunTarget::fortune_accessWinValue_fn() {
  shell::GuardedHandlers h;
  h.screenShown = [this] { return shown(); };
  h.reply = [this](const shell::ServerReply& r) {
    if (shell::statusIsWait(r.status())) {
      result_.wait();
    } else if (shell::statusIsTrue(r.status()) || r.status() == QJsonValue(1)) {
      applyResult(r);
    } else {
      close_fortune_game_fn();
    }
  };
  h.unreadable = [this] { close_fortune_game_fn(); };
  h.failure = [this](const QString&) { result_.failed(); };
  host_.services().server->send(shell::winRequest(host_.state(), table_.gameId), h);
}

void FunTarget::applyResult(const shell::ServerReply& r) {
  g_.fortune_draw_completed = true;
  host_.state().game_balance = r.number(QStringLiteral("credit"));
  s_.creditTaken = true;
  g_.fortune_win_position = std::clamp(static_cast<int>(r.number(QStringLiteral("winNumber"))), 0, 9);
  host_.state().next_draw_time = r.text(QStringLiteral("next_draw")).mid(11, 5);
  g_.fortune_joker = r.number(QStringLiteral("double_bonus"));
  g_.fortune_won_amount = r.number(QStringLiteral("winAmount"));
  QList<double> limits;
  for (const auto& v : r.list(QStringLiteral("max_limit")))
    limits << shell::ServerReply::number(v, QStringLiteral("max_limit"));
  fortune_setBetMaxvalues(limits);
  if (g_.fortune_game_rotation_wait) {
    g_.fortune_game_rotation_wait = false;
    c(QStringLiteral("fortune_wheel")).setRotation(fortune_wheelAngle[winPosition()] + 170);
  }
  // History lists that cannot be read leave the strip as it is from the first row on.
  try {
    shell::applyKeys(r, {shell::numbersKey(QStringLiteral("history"), g_.fortune_history),
                         shell::textsKey(QStringLiteral("fortune_history_time"), g_.fortune_history_time),
                         shell::numbersKey(QStringLiteral("fortune_history_bonus"), g_.fortune_history_bonus)});
    s_.historyUnreadable = false;
  } catch (const shell::ReplyError&) {
    s_.historyUnreadable = true;
  }
}

void FunTarget::fortune_rotate_wheel_fn() {
  auto wheel = c(QStringLiteral("fortune_wheel"));
  wheel.setRotation(std::fmod(wheel.rotation() + g_.fortune_timer_whl_rotation_val, 360.0));
  if (!g_.fortune_draw_completed || g_.fortune_game_rotation_wait) return;
  double& step = g_.fortune_timer_whl_rotation_val;
  if (QString::number(step, 'f', 1) == QLatin1String("15.0")) {
    host_.stopAllSounds();
    if (drum5_) drum5_->play();
  }
  if (step > 2)
    step -= 0.1;
  else
    wheelStop();
}

void FunTarget::wheelStop() {
  c(QStringLiteral("fortune_wheel")).setRotation(fortune_wheelAngle[winPosition()]);
  host_.scheduler().offFrame(this);
  c(QStringLiteral("fortune_wheel_glow")).play();
  c(QStringLiteral("fortune_totalwin")).setText(money(g_.fortune_won_amount));
  c(QStringLiteral("nextDraw_time")).setText(shell::am_pm_fun(host_.state().next_draw_time));
  auto ring = c(QStringLiteral("inner_circle"));
  ring.stop();
  showBonus();
  g_.fortune_draw_completed = false;
  host_.stopAllSounds();
  play(QStringLiteral("for_wheel_end"));
  fortune_historyfN();
  cancelInterval();
  if (g_.fortune_won_amount > 0) {
    shell::clips::playCoinShower(c(QStringLiteral("winCoins")));
    fortune_Interval_ = host_.scheduler().delay(1700, [this] { winPopup(); });
  } else {
    fortune_Interval_ = host_.scheduler().delay(3000, [this] { endWinDisplay(); });
  }
}

void FunTarget::cancelInterval() {
  if (fortune_Interval_) host_.scheduler().cancel(fortune_Interval_);
  fortune_Interval_ = 0;
}

void FunTarget::winPopup() {
  cancelInterval();
  if (!shown()) return;
  c(QStringLiteral("fortune_win_popup")).setVisible(true);
  c(QStringLiteral("win_txt")).setText(shell::numberText(g_.fortune_won_amount));
  fortune_Interval_ = host_.scheduler().delay(4000, [this] { endWinDisplay(); });
}

void FunTarget::endWinDisplay() {
  cancelInterval();
  if (!shown()) return;
  c(QStringLiteral("fortune_win_popup")).setVisible(false);
  c(QStringLiteral("win_txt")).setText({});
  c(QStringLiteral("fortune_wheel_glow")).gotoLook(1);
  g_.fortune_won_amount = 0;
  fortune_reset_values_fn();
  s_.creditTaken = false;
  if (countdown_.remaining() >= table_.reopenFrom) {
    fortune_enableBetting_fn();
    showMessage(QStringLiteral("place_chip"), {}, 0.5);
    play(QStringLiteral("place_bet_sound"));
  }
}

void FunTarget::fortune_historyfN() {
  for (int i = 0; i < 10; ++i) {
    auto num = c(QStringLiteral("hst_%1").arg(i));
    auto time = c(QStringLiteral("hst_time_%1").arg(i));
    auto bonus = c(QStringLiteral("hst_bns_%1").arg(i));
    num.setText({});
    time.setText({});
    bonus.setText({});
    if (s_.historyUnreadable) return;
    if (i >= g_.fortune_history.size()) continue;
    num.setText(QString::number(g_.fortune_history.at(i), 'g', 15));
    time.setText(shell::convertToAMPM(g_.fortune_history_time.value(i)));
    const double mult = g_.fortune_history_bonus.value(i, 0);
    if (mult > 1) bonus.setText(QString::number(mult, 'g', 15) + QStringLiteral("X"));
  }
}

}  // namespace games
