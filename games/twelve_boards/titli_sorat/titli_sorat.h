#pragma once
// Titli Sorat: twelve symbols, a 120 s draw period; the draw turns a slot window for five
// seconds, stops on the drawn symbol and its multiplier, lights the winning position, and every
// period starts afresh from the server.
#include "games/twelve_boards/titli_sorat/slot_cycle.h"
#include "games/twelve_boards/twelve_board.h"

namespace games {

const TwelveBoardTable& titliSoratTable();

class TitliSorat : public TwelveBoard {
 public:
  explicit TitliSorat(shell::Host& host);
  const SlotCycle& slot() const { return slot_; }

 protected:
  void showSetUp() override;
  void countdownEnded() override;

 private:
  void slotEnded();
  void showWin();
  void winPopEnded();
  void restart();

  SlotCycle slot_;
  std::shared_ptr<platform::RepeatTimer> winPopTimer_;  // LJ_winpop_timer
};

void installTitliSorat(shell::Host& host);

}  // namespace games
