/*
 * Sends a start request tied to the current draw and sorts the reply by status: true refills the
 * game through the launcher, false passes on the refusal, and the rest goes to the caller's
 * fallback actions.
 */
#include "games/kernel/draw_restart.h"

#include "shell/launchers/launchers.h"
#include "shell/server/game_server.h"
#include "shell/server/reply_status.h"
#include "shell/server/shell_calls.h"

namespace games {

void sendRestart(shell::Host& host, const Visit& visit, const shell::LaunchRow& row, const Board& board,
                 const TicketFlight& flight, RestartActions a, const shell::KeyMap& keys,
                 std::optional<bool> withPrinter) {
  shell::GuardedHandlers h;
  shell::Host* hp = &host;
  const Board* b = &board;
  const TicketFlight* f = &flight;
  const shell::LaunchRow* rp = &row;
  // The host, board, flight and row are held by pointer and must outlive the request. The key map
  // is copied, as its default is a temporary; the serial is read now, to record the ticket's state
  // at sending.
  h.reply = [hp, b, f, rp, a, keys, serial = flight.serial()](const shell::ServerReply& r) {
    if (shell::statusIsTrue(r.status())) {
      shell::launchers(*hp).takeStarted(*rp, r, keys.empty() ? rp->keys : keys);
      // Has to follow takeStarted, which brings in the reply's credit that the board's stakes are
      // then taken from.
      hp->state().game_balance = b->creditLessBoard(hp->state().game_balance, *f, serial);
      if (a.taken) a.taken();
    } else if (shell::statusIsFalse(r.status())) {
      if (a.refused) a.refused(r.has(QStringLiteral("message")) ? r.text(QStringLiteral("message")) : QString());
    } else if (a.other) {
      a.other();
    } else if (a.leave) {
      a.leave();
    }
  };
  h.unreadable = a.unreadable ? a.unreadable : a.leave;
  h.failure = [a](const QString&) {
    if (a.leave) a.leave();
  };
  host.services().server->send(shell::startRequest(host.state().uid, row.gameId, withPrinter.value_or(row.withPrinter)),
                               visit.guard(h, Belongs::Draw));
}

}  // namespace games
