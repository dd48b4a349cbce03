#pragma once
// What Fun Target keeps beside its state group (FortuneGroup, which the launcher fills):
// the fields no launcher or start-up touches. The countdown, the board, the ticket flight and
// the result tries live in their kernel objects.
namespace games {

struct FunTargetState {
  int fortune_bet_point = -1;  // the keypad number held down
  // The last result's history lists could not be read: the strip keeps what it shows.
  bool historyUnreadable = false;
};

}  // namespace games
