// The wheel motions, counted in displayed frames, and the end of the draw.
#include "games/card_wheels/card_wheel/card_wheel.h"

#include "games/kernel/ticket_line.h"
#include "shell/clips/coin_shower.h"
#include "shell/startup/sounds/shared_sounds.h"
#include "shell/ticket/number_text.h"

namespace games {

void CardWheel::startSpin() {
  if (winSlot_ < 0 || winSlot_ >= t_.cells.size()) return;
  const auto& n = t_.names;
  spinning_ = true;
  visit_.setShowing(true);
  c(n.drawTime).setText({});
  c(n.win).setText(t_.winTextAtEntry);
  if (t_.centreHiddenAtSpin) {
    c(n.centre).setVisible(false);
    if (t_.motion != WheelMotion::TwoWheelsSteady) c(n.centre).gotoLook(1);
  } else {
    c(n.centre).gotoLook(1);
    c(n.centre + QStringLiteral(".winTxt")).setText({});
  }
  if (t_.motion == WheelMotion::TwoWheelsSteady) {
    host_.state().rotationtime_setter = 80;
  } else {
    c(QStringLiteral("blink_light")).setVisible(false);
    slowAngle_ = t_.slowStart.value(winSlot_);
    c(n.wheels.value(0)).setRotation(15);
    speed_ = 15;
    host_.state().rotationtime_setter = 100;
  }
  if (!n.figure.isEmpty()) {
    c(n.figure).setVisible(true);
    c(n.figure).play();
  }
  if (auto* drum = sounds_.kept(QStringLiteral("all_wheel_sound"))) drum->play(platform::Sound::endless);
  visit_.onFrame(this, [this] { spinFrame(); });
}

void CardWheel::spinFrame() {
  double& frames = host_.state().rotationtime_setter;
  if (t_.motion == WheelMotion::TwoWheelsSteady) {
    if (frames > 15) {
      frames -= 0.5;
      auto rank = c(t_.names.wheels.value(0));
      auto suit = c(t_.names.wheels.value(1));
      rank.setRotation(rank.rotation() + 10);
      suit.setRotation(suit.rotation() - 10);
      return;
    }
    c(t_.names.wheels.value(0)).setRotation(t_.restAngle.value(winSlot_));
    c(t_.names.wheels.value(1)).setRotation(t_.suitRest.value(winSlot_));
    endDraw();
    return;
  }
  auto wheel = c(t_.names.wheels.value(0));
  if (frames > 4) {
    wheel.setRotation(wheel.rotation() + speed_);
    frames -= 1;
    if (frames == 5) slowAngle_ = t_.slowStart.value(winSlot_);
    return;
  }
  slowAngle_ += speed_;
  speed_ -= 0.1;
  wheel.setRotation(slowAngle_);
  if (speed_ > 1) return;
  if (t_.motion == WheelMotion::SlowDownSnap) wheel.setRotation(t_.restAngle.value(winSlot_));
  endDraw();
}

void CardWheel::endDraw() {
  const auto& n = t_.names;
  auto light = c(QStringLiteral("blink_light"));
  light.setVisible(true);
  if (t_.lightPlaysAtEnd) light.play();
  *g_.drawNumber += 1;
  c(n.drawNumber).setText(QString::number(*g_.drawNumber, 'f', 0));
  showNextDraw();
  c(n.win).setText(t_.winPrefixAtEnd + shell::numberText(win_));
  if (win_ > 0) {
    auto popup = c(n.popup);
    popup.setVisible(true);
    popup.child(QStringLiteral("win_txt")).setText(shell::numberText(win_));
    shell::clips::playCoinShower(c(QStringLiteral("winCoins")));
  }
  visit_.offFrame(this);
  spinning_ = false;
  visit_.setShowing(false);
  endTicketLine(host_, t_.screen());
  sounds_.stopAll();
  play(&shell::SharedSounds::cling_snd);
  winReceived_ = false;
  drawHistory();
  // Stakes left unsent on the board go back: the result's credit was taken less them. A ticket
  // still under way keeps its stakes: the server took them, and its reply empties nothing more.
  board_.clear(balance(), flight_);
  resetBoard();
  auto centre = c(n.centre);
  if (t_.centreShowsCard) {
    centre.setVisible(true);
    centre.gotoLook(cardWheelLook(t_, winSlot_));
    c(n.centre + QStringLiteral(".bonus")).gotoLook(static_cast<int>(multiplier_));
  } else {
    centre.gotoLook(static_cast<int>(multiplier_));
    c(n.centre + QStringLiteral(".winTxt")).setText(t_.cellLabels.value(winSlot_));
  }
  if (!n.figure.isEmpty()) {
    c(n.figure).stop();
    c(n.figure).gotoLook(10);
    c(n.figure).setVisible(false);
  }
  if (multiplier_ > 1)
    for (const QString& b : n.bonusClips) {
      c(b).setVisible(true);
      c(b).play(2);
    }
  if (countdown_.remaining() >= t_.reopenFrom) {
    c(n.info).setText(t_.openText);
    openBetting();
    if (!t_.voiceOnlyWithoutBonusWin || multiplier_ <= 1 || win_ <= 0) play(&shell::SharedSounds::place_your_bets);
  }
}

}  // namespace games
