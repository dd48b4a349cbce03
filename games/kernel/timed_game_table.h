#pragma once
// What one timed game differs in: the kernel's mechanisms take these numbers as data.
#include "games/kernel/board.h"
#include "games/kernel/result_request.h"
#include "games/kernel/ticket_print.h"

#include <QList>
#include <QString>

namespace games {

struct TimedGameTable {
  QString prefix;  // name prefix of the game's state and controls
  QString screen;
  QString gameId;      // the server's id
  int period = 180;    // seconds of one draw period
  QString elapsedKey;  // start reply key of the seconds already elapsed
  int positions = 10;
  QList<int> coins;
  StakeRules stakes;
  ResultPolicy result;
  // Marks of the countdown, in seconds left.
  int resyncAt = 30;
  int lastCallAt = 20;
  int closeAt = 10;
  int askAt = 5;
  int reopenFrom = 11;        // betting opens only with this many seconds or more left
  bool refundOnLeave = true;  // stakes on the board go back to the balance when leaving
  TicketLayout ticket;
};

}  // namespace games
