#pragma once
// What the twelve-position boards' integration tests name of each game: its lobby icon, screen
// and controls, so one test runs for both.
#include "tests/support/live/live_terminal.h"

#include <QString>

namespace testsupport {

struct BoardVisit {
  QString gameId, icon, screen;
  int cycle = 0;
  QString position, positionText, coin, buy, claimField, claimButton, claimToggle, printToggle, close;
  QString strip, popupText, balance, clock, history;
  QString accepted;  // the acceptance text before the ticket id
  QString winText;   // where the draw's win shows, ending with the amount
  int thirdCoin = 20;  // a third coin the tour stakes with
  QString bettingWindow;  // a board window hidden while betting is closed; empty: none

  QString pos(int i) const { return position.arg(i); }
  // The ticket id of the last accepted ticket shown in the strip; empty if none.
  QString ticketId(LiveTerminal& t) const;
  // True while the draw show has ended and betting is open again.
  bool bettingOpen(LiveTerminal& t) const;
  // True once the closing seconds have begun: the board window is gone or betting is closed.
  bool bettingClosed(LiveTerminal& t) const;
};

BoardVisit titliSoratVisit();
BoardVisit pingPongVisit();
BoardVisit horseRaceVisit();
BoardVisit boardVisit(const QString& gameId);

}  // namespace testsupport
