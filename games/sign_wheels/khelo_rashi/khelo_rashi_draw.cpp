// The draw cycle: the countdown with its colours and marks, the time re-sync, the result with
// its tries, the wheel's speed-up counted in frames and its tween stop, the result show and the
// next betting phase.
#include "games/sign_wheels/khelo_rashi/khelo_rashi.h"

#include "games/sign_wheels/khelo_rashi/khelo_rashi_design.h"
#include "games/kernel/resync.h"
#include "games/kernel/stake_limits.h"
#include "games/kernel/ticket_line.h"
#include "shell/launchers/reply_keys.h"
#include "shell/server/game_calls.h"
#include "shell/server/game_server.h"
#include "shell/ticket/number_text.h"
#include "shell/ticket/time_text.h"

namespace games {

namespace {

// The limits are tested from the lowest up, so 10 is red, 11 to 25 yellow and 26 or more green.
// Turned round, the 25 test would catch the last ten seconds too.
QColor secondsColour(int r) {
  if (r <= 10) return QColor::fromRgb(0xFF0000);
  if (r <= 25) return QColor::fromRgb(0xFFFF00);
  return QColor::fromRgb(0x33FF00);
}

}  // namespace

// The icon goes back to look 1 here because showFinalResult leaves it on the winning sign's look.
// Only the parent clip is hidden.
void KheloRashi::hideWinAnimation() {
  for (const char* n : {"kr_win_anim", "kr_win_anim.icon", "kr_win_anim.glow"}) {
    auto clip = control(QLatin1String(n));
    clip.stop();
    clip.gotoLook(1);
  }
  control(QStringLiteral("kr_win_anim")).setVisible(false);
}

// A frozen countdown counts as 0, which keeps the text red and falls outside the 1 to 9 range, so
// neither the tick sound nor the closing message repeats during the wait.
void KheloRashi::tickText(int remaining) {
  // While the wheel waits for a late result the seconds stay at their last value.
  const int r = countdown_.frozen() ? 0 : remaining;
  auto text = control(QStringLiteral("kr_Timer_txt"));
  if (!countdown_.frozen()) text.setText(QString::number(r));
  if (r >= 1 && r <= 9) {
    sounds_.playShared(&shell::SharedSounds::fortune_timer_snd);
    info(QStringLiteral("No more bets."));
  }
  text.setTextColor(secondsColour(r));
}

// Writes the number and its colour without the sound, the message or the frozen check that
// tickText has.
void KheloRashi::showSeconds(int r) {
  auto text = control(QStringLiteral("kr_Timer_txt"));
  text.setText(QString::number(r));
  text.setTextColor(secondsColour(r));
}

// The wheel starts whether or not the result is in. Without one, the wait flag and the freeze are
// set first, and applyResult lifts both when the reply comes.
void KheloRashi::endOfDraw() {
  if (!s_.kr_win_recieved) {
    s_.kr_rotation_wait = true;
    countdown_.freeze(true);
  }
  startSpin();
}

void KheloRashi::applyResult(const shell::ServerReply& r, int ticketSerial) {
  // Every key is read before anything is written: an unreadable one leaves all as it was.
  const double credit = r.number(QStringLiteral("credit"));
  const double win = r.number(QStringLiteral("winNumber"));
  // The last test refuses fractions such as 3.5 and also NaN, which passes both range tests but
  // never equals its own floor.
  if (win < 0 || win > kSigns - 1 || win != std::floor(win)) throw shell::ReplyError(QStringLiteral("winNumber"));
  const double drawNumber = r.number(QStringLiteral("game_play"));
  // In a text laid out as yyyy-MM-dd hh:mm:ss the five characters from index 11 are the hours and
  // minutes, such as 14:35.
  const QString nextDraw = r.text(QStringLiteral("next_draw")).mid(11, 5);
  const double bonus = r.number(QStringLiteral("bonus"));
  const double won = r.number(QStringLiteral("won"));
  std::vector<shell::Commit> writes;
  const auto limits = updatedLimits(r);
  // Calling k(r) reads the list now and hands back the write, which is run further down once no
  // read can fail any more.
  for (const auto& k : {shell::drawsKey(QStringLiteral("history"), g_.kr_history),
                        shell::drawTimesKey(QStringLiteral("history_time"), g_.kr_history_time),
                        shell::drawsKey(QStringLiteral("history_bonus"), g_.kr_history_bonus)})
    writes.push_back(k(r));

  s_.kr_win_recieved = true;
  balance() = serverBalance(credit, ticketSerial);
  g_.kr_win_position = win;
  g_.kr_game_count = drawNumber;
  host_.state().next_draw_time = nextDraw;
  g_.kr_bonus = bonus;
  s_.kr_totalwin = won;
  for (const auto& write : writes) write();
  if (limits) {
    g_.kr_maxValues = *limits;
    kr_setBetMaxvalues(*limits);
  }
  if (s_.kr_rotation_wait) {
    s_.kr_rotation_wait = false;
    countdown_.freeze(false);
  }
}

void KheloRashi::startSpin() {
  // The board's stakes were sent or refunded at 10 s left; a ticket still in flight keeps its own.
  board_.empty();
  for (int i = 0; i < kSigns; ++i) {
    control(QStringLiteral("kr_betpos%1").arg(i)).gotoLook(1);
    showCell(i);
  }
  control(QStringLiteral("kr_DrawTime")).setText({});
  hideWinAnimation();
  // The last draw's bonus coins go with its result.
  for (int i = 1; i <= 4; ++i) {
    auto coin = control(QStringLiteral("kr_wincoin%1").arg(i));
    coin.stop();
    coin.gotoLook(1);
    coin.setVisible(false);
  }
  auto bonus = control(QStringLiteral("kr_Bonus_Anim"));
  bonus.setVisible(true);
  bonus.play(2);
  // Everything is silenced before the drum starts, since a later stopAll would cut the drum off as
  // well.
  sounds_.stopAll();
  if (auto* drum = sounds_.keptSound(QStringLiteral("tripple_wheel"))) drum->play();
  visit_.setShowing(true);
  // firstSpin stays true until showFinalResult clears it, so the first profile serves only until
  // one result has been shown.
  spin_.restart(s_.firstSpin ? SpeedUpProfile{2, 0.5, 10} : SpeedUpProfile{1, 0.5, 3});
  runSpin(visit_, spin_, [this] { stopTween(); });
}

// The sum is wrapped into (-180, 180], so a wheel at 175 turned by 10 stands at -175.
void KheloRashi::turnWheel(double step) {
  auto wheel = control(QStringLiteral("kr_Wheel"));
  wheel.setRotation(displayAngle(wheel.rotation() + step));
}

// Wrapping the start angle first is what makes the tween run forward by at least 900 degrees. For
// sign 3, resting at -90, the target is 1080 + 360 - 90 = 1350, and the wrap at the end brings the
// wheel back to -90.
void KheloRashi::stopTween() {
  auto wheel = control(QStringLiteral("kr_Wheel"));
  if (!wheel.node()) return;
  wheel.setRotation(displayAngle(wheel.rotation()));
  const double to = stopAngle(sign(shell::clampWhole(g_.kr_win_position, 0, 11)).restAngle);
  visit_.tweens().to(wheel.node(), platform::TweenTo{.rotation = to}, 4000, platform::kDefaultEase, [this] {
    // The screen can be left while the tween runs; its end then touches no control and starts no
    // show.
    if (!shown()) return;
    auto w = control(QStringLiteral("kr_Wheel"));
    visit_.tweens().stopAll(w.node());
    w.setRotation(displayAngle(w.rotation()));
    sounds_.stopAll();
    sounds_.playShared(&shell::SharedSounds::for_wheel_end_snd);
    showFinalResult();
  });
}

// Looks count from 1 and signs from 0, so sign 0 uses icon look 1 and sign 11 look 12. The bonus
// coins need a bonus above 1; a bonus of 0 or 1 leaves them hidden.
void KheloRashi::showFinalResult() {
  const int win = shell::clampWhole(g_.kr_win_position, 0, 11);
  auto bonus = control(QStringLiteral("kr_Bonus_Anim"));
  bonus.stop();
  bonus.setVisible(false);
  bonus.gotoLook(1);
  control(QStringLiteral("kr_win_anim.icon")).gotoLook(win + 1);
  control(QStringLiteral("kr_win_anim.glow")).play(2);
  auto anim = control(QStringLiteral("kr_win_anim"));
  anim.setVisible(true);
  anim.play(2);
  control(QStringLiteral("kr_betpos%1").arg(win)).gotoLook(3);
  control(QStringLiteral("kr_total_win_txt")).setText(shell::numberText(s_.kr_totalwin));
  if (g_.kr_bonus > 1)
    for (int i = 1; i <= 4; ++i) {
      auto coin = control(QStringLiteral("kr_wincoin%1").arg(i));
      coin.setVisible(true);
      coin.play(1);
    }
  s_.firstSpin = false;
  s_.kr_rotation_wait = false;
  // Clearing this makes the next endOfDraw wait for a result of its own instead of taking this one
  // for it.
  s_.kr_win_recieved = false;
  winDisplay_.start(s_.kr_totalwin);
}

void KheloRashi::restartGame() {
  visit_.setShowing(false);
  endTicketLine(host_, table_.screen());
  // applyResult stored the number of the draw just shown, so one is added for the draw now
  // opening: 540 becomes 541 on the screen.
  g_.kr_game_count += 1;
  control(QStringLiteral("kr_unique_id_txt"))
      .setText(QStringLiteral("Game ID: ") + shell::numberText(g_.kr_game_count));
  control(QStringLiteral("kr_DrawTime"))
      .setText(QStringLiteral("D.T : ") + shell::am_pm_fun(host_.state().next_draw_time));
  kr_historyfN();
  kr_reset_values_fn();
  reopenIfBettingPhase(true);
}

// The isOpen test keeps the betting handlers from being added twice. applyTicket calls this with
// announce false, so a bet reply reopens the board without message or sound.
void KheloRashi::reopenIfBettingPhase(bool announce) {
  if (!visit_.bettingPhase() || countdown_.remaining() < table_.reopenFrom || betting_.isOpen()) return;
  if (announce) info(QStringLiteral("Place your bets."));
  add_kr_betting();
  if (announce) sounds_.playShared(&shell::SharedSounds::place_your_bets);
}

// Time and sign are paired by the same index, so a skipped entry does not shift the times of those
// after it. A missing time gives an empty text.
void KheloRashi::kr_historyfN() {
  QList<HistoryIcon> icons;
  for (int i = 0; i < g_.kr_history.size(); ++i) {
    const double v = g_.kr_history.at(i);
    // Null entries (no draw) and entries that name no sign leave no icon.
    if (!(v >= 0 && v <= kSigns - 1) || v != std::floor(v)) continue;
    icons.append({static_cast<int>(v), shell::convertToAMPM(g_.kr_history_time.value(i))});
  }
  fillHistoryPane(control(QStringLiteral("kr_hist_pannel")), icons);
}

}  // namespace games
