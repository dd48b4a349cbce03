// The draw cycle: the countdown and its marks, the time re-sync, the result with its tries, the
// wheel spin counted in displayed frames, the win display and the history strip.
#include "games/number_wheels/fun_target/fun_target.h"

#include "shell/server/game_calls.h"
#include "shell/server/game_server.h"
#include "shell/server/reply_status.h"
#include "shell/ticket/number_text.h"
#include "shell/ticket/time_text.h"

#include <cmath>

namespace games {

void FunTarget::fortune_gameTimer_fn(int r) {
  if (!s_.fortune_game_rotation_wait && r < table_.period)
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
  if (s_.fortune_draw_completed) wheel.setRotation(fortune_wheelAngle[s_.fortune_win_position] + 170);
  else s_.fortune_game_rotation_wait = true;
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
  s_.fortune_draw_completed = true;
  host_.state().game_balance = r.number(QStringLiteral("credit"));
  s_.creditTaken = true;
  s_.fortune_win_position = std::clamp(static_cast<int>(r.number(QStringLiteral("winNumber"))), 0, 9);
  host_.state().next_draw_time = r.text(QStringLiteral("next_draw")).mid(11, 5);
  s_.fortune_joker = r.number(QStringLiteral("double_bonus"));
  s_.fortune_won_amount = r.number(QStringLiteral("winAmount"));
  QList<double> limits;
  for (const auto& v : r.list(QStringLiteral("max_limit"))) limits << shell::ServerReply::number(v, QStringLiteral("max_limit"));
  fortune_setBetMaxvalues(limits);
  if (s_.fortune_game_rotation_wait) {
    s_.fortune_game_rotation_wait = false;
    c(QStringLiteral("fortune_wheel")).setRotation(fortune_wheelAngle[s_.fortune_win_position] + 170);
  }
  s_.fortune_history = r.value(QStringLiteral("history"));
  s_.fortune_history_time = r.value(QStringLiteral("fortune_history_time"));
  s_.fortune_history_bonus = r.value(QStringLiteral("fortune_history_bonus"));
}

void FunTarget::fortune_rotate_wheel_fn() {
  auto wheel = c(QStringLiteral("fortune_wheel"));
  wheel.setRotation(std::fmod(wheel.rotation() + s_.fortune_timer_whl_rotation_val, 360.0));
  if (!s_.fortune_draw_completed || s_.fortune_game_rotation_wait) return;
  double& step = s_.fortune_timer_whl_rotation_val;
  if (QString::number(step, 'f', 1) == QLatin1String("15.0")) {
    host_.stopAllSounds();
    if (drum5_) drum5_->play();
  }
  if (step > 2) step -= 0.1;
  else wheelStop();
}

void FunTarget::wheelStop() {
  c(QStringLiteral("fortune_wheel")).setRotation(fortune_wheelAngle[s_.fortune_win_position]);
  host_.scheduler().offFrame(this);
  c(QStringLiteral("fortune_wheel_glow")).play();
  c(QStringLiteral("fortune_totalwin")).setText(money(s_.fortune_won_amount));
  c(QStringLiteral("nextDraw_time")).setText(shell::am_pm_fun(host_.state().next_draw_time));
  auto ring = c(QStringLiteral("inner_circle"));
  ring.stop();
  showBonus();
  s_.fortune_draw_completed = false;
  host_.stopAllSounds();
  play(QStringLiteral("for_wheel_end"));
  fortune_historyfN();
  cancelInterval();
  if (s_.fortune_won_amount > 0) {
    auto coins = c(QStringLiteral("winCoins"));
    coins.setVisible(true);
    coins.play(2);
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
  c(QStringLiteral("win_txt")).setText(shell::numberText(s_.fortune_won_amount));
  fortune_Interval_ = host_.scheduler().delay(4000, [this] { endWinDisplay(); });
}

void FunTarget::endWinDisplay() {
  cancelInterval();
  if (!shown()) return;
  c(QStringLiteral("fortune_win_popup")).setVisible(false);
  c(QStringLiteral("win_txt")).setText({});
  c(QStringLiteral("fortune_wheel_glow")).gotoLook(1);
  s_.fortune_won_amount = 0;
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
    if (!s_.fortune_history.isArray() || !s_.fortune_history_time.isArray() || !s_.fortune_history_bonus.isArray()) return;
    const QJsonArray h = s_.fortune_history.toArray();
    if (i >= h.size()) continue;
    num.setText(shell::valueText(h.at(i)).value_or(QString()));
    time.setText(shell::convertToAMPM(shell::valueText(s_.fortune_history_time.toArray().at(i)).value_or(QString())));
    const QJsonValue b = s_.fortune_history_bonus.toArray().at(i);
    const auto mult = shell::readNumber(b);
    if (mult && *mult > 1) bonus.setText(shell::valueText(b).value_or(QString()) + QStringLiteral("X"));
  }
}

}  // namespace games
