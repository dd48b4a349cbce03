// The wheel motions, counted in displayed frames, and the end of the draw.
#include "games/card_wheels/card_wheel/card_wheel.h"

#include "games/kernel/ticket_line.h"
#include "shell/clips/coin_shower.h"
#include "shell/startup/sounds/shared_sounds.h"
#include "shell/ticket/number_text.h"

namespace games {

// Sets up the motion and hands it to spinFrame, which moves the wheels once a frame until it calls
// endDraw. A winSlot_ outside the cells starts nothing.
void CardWheel::startSpin() {
  if (winSlot_ < 0 || winSlot_ >= t_.cells.size()) return;
  const auto& n = t_.names;
  spinning_ = true;
  visit_.setShowing(true);
  control(n.drawTime).setText({});
  control(n.win).setText(t_.winTextAtEntry);
  if (t_.centreHiddenAtSpin) {
    control(n.centre).setVisible(false);
    if (t_.motion != WheelMotion::TwoWheelsSteady) control(n.centre).gotoLook(1);
  } else {
    control(n.centre).gotoLook(1);
    control(n.centre + QStringLiteral(".winTxt")).setText({});
  }
  if (t_.motion == WheelMotion::TwoWheelsSteady) {
    host_.state().rotationtime_setter = 80;
  } else {
    control(QStringLiteral("blink_light")).setVisible(false);
    slowAngle_ = t_.slowStart.value(winSlot_);
    control(n.wheels.value(0)).setRotation(15);
    speed_ = 15;
    host_.state().rotationtime_setter = 100;
  }
  if (!n.figure.isEmpty()) {
    control(n.figure).setVisible(true);
    control(n.figure).play();
  }
  if (auto* drum = sounds_.keptSound(QStringLiteral("all_wheel_sound"))) drum->play(platform::Sound::endless);
  visit_.onFrame(this, [this] { spinFrame(); });
}

void CardWheel::spinFrame() {
  double& frames = host_.state().rotationtime_setter;
  if (t_.motion == WheelMotion::TwoWheelsSteady) {
    // Going from 80 down to 15 by halves gives 130 frames of 10 degrees, the wheels turning
    // opposite ways. The next frame sets both to the winning slot's angles, wherever they had got
    // to.
    if (frames > 15) {
      frames -= 0.5;
      auto rank = control(t_.names.wheels.value(0));
      auto suit = control(t_.names.wheels.value(1));
      rank.setRotation(rank.rotation() + 10);
      suit.setRotation(suit.rotation() - 10);
      return;
    }
    control(t_.names.wheels.value(0)).setRotation(t_.restAngle.value(winSlot_));
    control(t_.names.wheels.value(1)).setRotation(t_.suitRest.value(winSlot_));
    endDraw();
    return;
  }
  auto wheel = control(t_.names.wheels.value(0));
  // The fast stretch counts from 100 down to 4: 96 frames of 15 degrees, exactly four turns, so
  // the wheel ends at the 15 degrees it started from.
  if (frames > 4) {
    wheel.setRotation(wheel.rotation() + speed_);
    frames -= 1;
    if (frames == 5) slowAngle_ = t_.slowStart.value(winSlot_);
    return;
  }
  // The slow stretch counts from slowStart, not from where the fast turn left the wheel. Speed
  // falls from 15 to about 1 in steps of 0.1, roughly 140 frames and 1127 degrees, and slowStart
  // plus that travel decides where the wheel stops. Changing the speed or the step therefore moves
  // the stop for every slot.
  slowAngle_ += speed_;
  speed_ -= 0.1;
  wheel.setRotation(slowAngle_);
  if (speed_ > 1) return;
  // SlowDownSnap replaces the travelled angle with the exact rest angle; otherwise the travelled
  // angle stands.
  if (t_.motion == WheelMotion::SlowDownSnap) wheel.setRotation(t_.restAngle.value(winSlot_));
  endDraw();
}

void CardWheel::endDraw() {
  const auto& n = t_.names;
  auto light = control(QStringLiteral("blink_light"));
  light.setVisible(true);
  if (t_.lightPlaysAtEnd) light.play();
  *g_.drawNumber += 1;
  // applyResult stored the reply's number and it has just gone up by one, so a result for draw 41
  // leaves 42 on the screen.
  control(n.drawNumber).setText(QString::number(*g_.drawNumber, 'f', 0));
  showNextDraw();
  control(n.win).setText(t_.winPrefixAtEnd + shell::numberText(win_));
  if (win_ > 0) {
    auto popup = control(n.popup);
    popup.setVisible(true);
    popup.child(QStringLiteral("win_txt")).setText(shell::numberText(win_));
    shell::clips::playCoinShower(control(QStringLiteral("winCoins")));
  }
  visit_.offFrame(this);
  spinning_ = false;
  visit_.setShowing(false);
  endTicketLine(host_, t_.screen());
  sounds_.stopAll();
  play(&shell::SharedSounds::cling_snd);
  // Cleared so that the next endOfDraw waits for its own result instead of spinning on this one.
  winReceived_ = false;
  drawHistory();
  // Stakes left unsent on the board go back: the result's credit was taken less them. A ticket
  // still under way keeps its stakes: the server took them, and its reply empties nothing more.
  board_.clear(balance(), flight_);
  resetBoard();
  auto centre = control(n.centre);
  if (t_.centreShowsCard) {
    centre.setVisible(true);
    centre.gotoLook(cardWheelLook(t_, winSlot_));
    control(n.centre + QStringLiteral(".bonus")).gotoLook(static_cast<int>(multiplier_));
  } else {
    centre.gotoLook(static_cast<int>(multiplier_));
    control(n.centre + QStringLiteral(".winTxt")).setText(t_.cellLabels.value(winSlot_));
  }
  if (!n.figure.isEmpty()) {
    control(n.figure).stop();
    control(n.figure).gotoLook(10);
    control(n.figure).setVisible(false);
  }
  if (multiplier_ > 1)
    for (const QString& b : n.bonusClips) {
      control(b).setVisible(true);
      control(b).play(2);
    }
  // Betting reopens here only if enough of the countdown is left: with reopenFrom at 10, a
  // remaining 9 leaves it shut.
  if (countdown_.remaining() >= t_.reopenFrom) {
    control(n.info).setText(t_.openText);
    openBetting();
    if (!t_.voiceOnlyWithoutBonusWin || multiplier_ <= 1 || win_ <= 0) play(&shell::SharedSounds::place_your_bets);
  }
}

}  // namespace games
