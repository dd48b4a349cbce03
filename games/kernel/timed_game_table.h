#pragma once
// What one timed game differs in: the kernel's mechanisms take these as data. The game's
// identity (server id, screen, period, start reply keys) is its launcher row, bound once the
// host's launchers exist, so nothing of it is written twice.
#include "games/kernel/board.h"
#include "games/kernel/claim_desk.h"
#include "games/kernel/frame_spin.h"
#include "games/kernel/result_request.h"
#include "games/kernel/resync.h"
#include "games/kernel/ticket_print.h"
#include "games/kernel/ticket_request.h"
#include "games/kernel/win_display.h"
#include "shell/launchers/launch_table.h"

#include <QList>
#include <QString>

namespace shell {
class Host;
}

namespace games {

struct TimedGameTable {
  QString prefix;                            // the launcher row's prefix, and the name prefix of the game's controls
  const shell::LaunchRow* launch = nullptr;  // bound by bindLaunchRow
  int positions = 10;
  QList<int> coins;
  StakeRules stakes;
  MultiplyRules doubling;
  ResultPolicy result;
  ResyncPolicy resync;
  // Marks of the countdown, in seconds left.
  int lastCallAt = 20;
  int closeAt = 10;
  int askAt = 5;
  int reopenFrom = 11;        // betting opens only with this many seconds or more left
  bool refundOnLeave = true;  // stakes on the board go back to the balance when leaving
  SlowingSpinProfile spin;
  WinDisplayTiming win;
  BetLayout bet;
  TicketLayout ticket;
  ClaimStatusRule claimRule = ClaimStatusRule::TrueOrOne;
  QString claimBalanceKey = QStringLiteral("balance");

  const QString& gameId() const { return launch->gameId; }
  const QString& screen() const { return launch->screen; }
  int period() const { return static_cast<int>(launch->cycle); }
};

// A copy of `table` bound to the host's launcher row of its prefix (made if need be).
TimedGameTable bindLaunchRow(shell::Host& host, TimedGameTable table);

}  // namespace games
