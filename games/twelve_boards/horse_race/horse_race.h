#pragma once
// Horse Race: twelve horses, a 120 s draw period; the draw is a race on the legs the server
// sends, with a leader board on every frame and a photo finish, and every period starts afresh
// from the server.
#include "games/twelve_boards/horse_race/race_legs.h"
#include "games/twelve_boards/twelve_board.h"

#include <QRect>

namespace games {

const TwelveBoardTable& horseRaceTable();

// The horse name table, by index.
extern const QStringList kHorseNames;

// The square of the display the photo finish takes, and the scale it is shown at.
inline constexpr QRect kPhotoFinishArea{312, 165, 600, 600};
inline constexpr double kPhotoFinishScale = 0.5;

class HorseRace : public TwelveBoard {
 public:
  explicit HorseRace(shell::Host& host);

 protected:
  void showSetUp() override;
  void bettingOpened() override;
  void closingTick(int remaining) override;
  void markClose() override;
  void countdownEnded() override;
  void readResult(const shell::ServerReply& reply) override;
  void resultTaken() override;
  void showHistory() override;

 private:
  platform::Control horse(int i) const { return control(QStringLiteral("horse_%1").arg(i)); }
  void stakeRandom(int n);
  void showDrawNumber();
  // The race (race_show.cpp).
  void startRace();
  void runLeg(int horse, platform::Ease ease);
  void legEnded(int horse);
  void takePhotoFinish();
  void runOff();
  void raceEnded();
  void checkWhoFirst();
  void stopHorses();
  void restart();

  RaceLegs read_;  // a result reply's legs, read before anything is stored
  RaceLegs legs_;
  BoardResult race_;                // the result the race runs to
  std::array<int, kHorses> leg_{};  // the leg each horse runs
  bool raceWait_ = false;           // the countdown ended before the result came
  int runningOff_ = 0;
};

void installHorseRace(shell::Host& host);

}  // namespace games
