#pragma once
// Lucky Three: three cells taking one-point stakes while a one-minute countdown runs.
#include "games/kernel/board.h"
#include "games/kernel/draw_countdown.h"
#include "platform/display/stage.h"
#include "tests/games/new_game/lucky_three/lucky_three_definition.h"

namespace games {

class LuckyThree {
 public:
  explicit LuckyThree(shell::Host& host);

  void setUp();
  void resetState();
  const Board& board() const { return board_; }

 private:
  bool shown() const;
  void stake(int cell);
  void leave();
  void show();

  shell::Host& host_;
  LuckyGroup& g_;
  Board board_;
  DrawCountdown countdown_;
};

platform::Design luckyThreeDesign();
void installLuckyThree(shell::Host& host);

}  // namespace games
