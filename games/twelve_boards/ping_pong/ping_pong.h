#pragma once
// Ping Pong: twelve positions, a 180 s draw period; the draw is a highlight running over the
// board until it stops on the drawn position, whose symbol then flies to the centre. The next
// period is counted from the end of this one without asking the server.
#include "games/twelve_boards/ping_pong/highlight_run.h"
#include "games/twelve_boards/twelve_board.h"

namespace games {

const TwelveBoardTable& pingPongTable();

// Where the result symbol comes to rest.
inline constexpr double kPingPongResultX = 684;
inline constexpr double kPingPongResultY = 406;
// The light over the position the run is on.
inline const QString kPingPongRunLight = QStringLiteral("pingpong_run_light");

class PingPong : public TwelveBoard {
 public:
  explicit PingPong(shell::Host& host);
  const HighlightRun& run() const { return run_; }

 protected:
  void showSetUp() override;
  void resultDue() override;
  void countdownEnded() override;
  bool clockShown() const override { return !rotationWait_; }
  void resultTaken() override { rotationWait_ = false; }

 private:
  void startShow();
  void reveal(int position);
  void symbolArrived(const BoardResult& drawn);
  void showEnded();

  HighlightRun run_;
  bool rotationWait_ = false;  // the countdown ended before its result came
};

void installPingPong(shell::Host& host);

}  // namespace games
