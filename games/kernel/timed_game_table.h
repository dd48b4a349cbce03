#pragma once
// What one timed game differs in: the kernel's mechanisms take these as data. The game's
// identity (server id, screen, period, start reply keys) is its launcher row, bound once the
// host's launchers exist, so nothing of it is written twice.
#include "games/kernel/board.h"
#include "games/kernel/ticket_claim.h"
#include "games/kernel/frame_spin.h"
#include "games/kernel/result_request.h"
#include "games/kernel/resync.h"
#include "games/kernel/agent_ticket.h"
#include "games/kernel/ticket_request.h"
#include "games/kernel/win_display.h"
#include "shell/launchers/launch_table.h"

#include <QList>
#include <QString>

#include <functional>

namespace shell {
class Host;
}

namespace games {

// Which outcomes of a ticket's request clear its in-flight mark while the screen is not shown.
enum class FlightClear {
  OnScreenOnly,   // every outcome clears it only while the screen is shown
  ReplyAnywhere,  // the reply clears it on any screen, the failures only while shown
  AllAnywhere,    // every outcome clears it on any screen
};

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

  // Where the games order a step of the draw cycle differently, each named by its effect.
  FlightClear flightClear = FlightClear::AllAnywhere;
  bool expiredToLogin = false;           // a ticket refused as "Expired" leaves for the login screen
  bool expiryKeepsSounds = false;        // that leaving stops no sound
  bool ticksOnlyWhenShown = false;       // a tick of the countdown acts only on the game's screen
  bool resyncRunsJumpedMarks = false;    // an adopted re-sync runs the marks it jumped over at once
  bool periodEndRunsLeftMarks = false;   // the countdown's end first runs the marks not yet fired
  bool resyncClearsTimeFix = false;      // an adopted re-sync clears the record's time_fix
  bool nextPeriodBeforeShow = false;     // the countdown's end starts the next period before the show
  bool periodEndOnlyWhenShown = false;   // the countdown's end acts only on the game's screen
  bool nextPeriodTakesTimeFix = false;   // the next period is longer by the record's time_fix, then cleared
  bool marksWaitWhileFrozen = false;     // no mark fires while the countdown's text is frozen
  bool resyncKeepsServerSeconds = false; // an adopted re-sync leaves the seconds left as the server's, even 0
  bool resyncAtZeroEndsPeriod = false;   // an adopted re-sync with no second left ends the period at once
  bool resyncBelongsToPeriod = false;    // a re-sync reply of an earlier period is dropped
  bool askStartsNextDraw = true;         // the ask mark starts the visit's next draw (else the show's end does)
  bool nextPeriodByTheGame = false;      // the countdown's end leaves the next period to the game
  bool resyncEveryMinute = false;        // a period longer than a minute re-syncs at each whole minute too
  bool resyncBelongsToDraw = false;      // a re-sync reply of an earlier draw is dropped
  bool resultFailureSignsOut = false;    // a spent or unreadable result leaves for the login screen
  // The re-sync reply's seconds into the period, throwing where they are unreadable; unset:
  // `seconds` brought into the period.
  std::function<int(const shell::ServerReply&, int period)> resyncElapsed;

  const QString& gameId() const { return launch->gameId; }
  const QString& screen() const { return launch->screen; }
  int period() const { return static_cast<int>(launch->cycle); }
};

// A copy of `table` bound to the host's launcher row of its prefix (made if need be).
TimedGameTable bindLaunchRow(shell::Host& host, TimedGameTable table);

}  // namespace games
