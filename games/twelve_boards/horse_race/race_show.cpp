// The race: twelve horses on their legs, the leader board on every frame, the photo finish,
// the run-off and the result panel, then the next period asked of the server.
#include "games/twelve_boards/horse_race/horse_race.h"

#include "platform/capture/capture.h"
#include "shell/clips/coin_shower.h"

namespace games {

using platform::Ease;

namespace {
const char* const kLeaderBoard = "CheckWhoFirst";
constexpr qint64 kPhotoPauseMs = 1000;
constexpr qint64 kRunOffMs = 1500;
constexpr qint64 kResultShowMs = 4000;
}  // namespace

void HorseRace::stopHorses() {
  for (int i = 0; i < kHorses; ++i) visit_.tweens().stopAll(horse(i).node());
}

void HorseRace::startRace() {
  if (!shown()) return;
  race_ = drawn_;
  host_.stopAllSounds();
  play(QStringLiteral("race_sound"), 9);
  control(QStringLiteral("race_start")).setVisible(false);
  auto scene = control(QStringLiteral("horse_baground"));
  visit_.tweens().stopAll(scene.node());
  scene.child(QStringLiteral("winner_icon")).setVisible(false);
  scene.setX(3000);
  // The open track through the race; the waiting panel is back under the result after it.
  control(QStringLiteral("photo_board")).setVisible(false);
  play(QStringLiteral("soundGateOpen"));
  auto gate = control(QStringLiteral("gate"));
  visit_.tweens().to(gate.node(), {.x = -400}, 1000, Ease::Linear);
  auto track = control(QStringLiteral("movingBaground"));
  track.play();
  track.setVisible(true);
  for (int i = 0; i < kHorses; ++i) {
    auto h = horse(i);
    h.setX(kStartX);
    h.play();
    leg_[i] = 0;
    runLeg(i, Ease::QuadInOut);
  }
  visit_.onFrame(kLeaderBoard, [this] { checkWhoFirst(); });
  checkWhoFirst();
}

void HorseRace::runLeg(int i, Ease ease) {
  const int l = leg_[i];
  visit_.tweens().to(horse(i).node(), {.x = legs_.x[i][l]}, static_cast<qint64>(legs_.seconds[i][l] * 1000), ease,
                     onThisVisit([this, i] { legEnded(i); }));
}

void HorseRace::legEnded(int i) {
  const bool winner = i == legs_.winner;
  if (leg_[i] < kLegs - 1) {
    visit_.tweens().stopAll(horse(i).node());
    ++leg_[i];
    runLeg(i, Ease::Linear);
    if (winner && leg_[i] == kLegs - 1) {
      // The finish comes in with the winner.
      auto scene = control(QStringLiteral("horse_baground"));
      visit_.tweens().stopAll(scene.node());
      scene.setX(3000);
      visit_.tweens().to(scene.node(), {.x = 300}, static_cast<qint64>(legs_.seconds[i][kLegs - 1] * 1000),
                         Ease::Linear);
      auto track = control(QStringLiteral("movingBaground"));
      track.stop();
      track.gotoLook(1);
      track.setVisible(false);
    }
    return;
  }
  if (!winner) return;
  control(QStringLiteral("pointer_winner_txt")).setText(QString::number(legs_.winner + 1));
  control(QStringLiteral("pointer_winner")).setVisible(true);
  visit_.tweens().stopAll(control(QStringLiteral("horse_baground")).node());
  stopHorses();
  takePhotoFinish();
}

void HorseRace::takePhotoFinish() {
  host_.stopAllSounds();
  play(QStringLiteral("soundCamera"));
  for (int i = 0; i < kHorses; ++i) horse(i).stop();
  checkWhoFirst();  // the board as the finishing frame stands
  // Taken once the display has painted the finishing frame with the winner's number: nothing
  // moves through the pause, so the picture is that frame.
  host_.stage().afterPaint(onThisVisit([this] {
    if (auto* holder = control(QStringLiteral("horse_baground.winner_icon.snap_shot")).node())
      platform::holdPicture(*holder, platform::captureRect(host_.stage(), kPhotoFinishArea), kPhotoFinishScale);
  }));
  drawn_.received = false;
  visit_.delay(kPhotoPauseMs, onThisVisit([this] { runOff(); }));
}

void HorseRace::runOff() {
  runningOff_ = kHorses;
  for (int i = 0; i < kHorses; ++i) {
    auto h = horse(i);
    h.play();
    visit_.tweens().to(h.node(), {.x = kOffX}, kRunOffMs, Ease::Linear, onThisVisit([this] {
                         if (--runningOff_ == 0) raceEnded();
                       }));
  }
  // The board reads the horses after their tweens have moved them.
  visit_.offFrame(kLeaderBoard);
  visit_.onFrame(kLeaderBoard, [this] { checkWhoFirst(); });
}

void HorseRace::raceEnded() {
  host_.stopAllSounds();
  control(QStringLiteral("pointer_winner_txt")).setText({});
  control(QStringLiteral("pointer_winner")).setVisible(false);
  visit_.offFrame(kLeaderBoard);
  play(QStringLiteral("winnerSound"));
  if (race_.won > 0) shell::clips::playCoinShower(control(QStringLiteral("winCoins")));
  auto panel = control(QStringLiteral("horse_baground.winner_icon"));
  panel.child(QStringLiteral("winner_txt")).setText(QString::number(race_.position + 1));
  panel.child(QStringLiteral("youwon_txt")).setText(QStringLiteral("You Won ") + plain(race_.won));
  panel.child(QStringLiteral("Horse_winner")).gotoLook(race_.position + 1);
  panel.setVisible(true);
  control(QStringLiteral("photo_board")).setVisible(true);
  // Stakes never sent go back; the balance is the server's from here.
  returnUnsentStakes();
  finishDraw();
  g_.winPosition = race_.position;
  control(t_.names.balance).setText(money(balance()));
  visit_.delay(kResultShowMs, onThisVisit([this] { restart(); }));
}

void HorseRace::checkWhoFirst() {
  std::array<double, kHorses> x;
  for (int i = 0; i < kHorses; ++i) {
    auto h = horse(i);
    h.child(QStringLiteral("pos")).gotoLook(1);
    x[i] = h.x();
  }
  const Places places = runningOrder(x);
  for (int k = 0; k < kHorses; ++k) control(QStringLiteral("firstCheck_%1").arg(k)).gotoLook(places[k] + 1);
  horse(places[kHorses - 1]).child(QStringLiteral("pos")).gotoLook(2);
}

}  // namespace games
