/*
 * Sends a ticket id as a claim and sorts the reply's status into paid or refused by the game's
 * rule. The flight's last serial is noted at sending, so that the paid balance is reduced only by
 * board stakes the server had not yet taken. An unreadable reply and a transport failure both end
 * in the leave action.
 */
#include "games/kernel/ticket_claim.h"

#include "shell/server/game_calls.h"
#include "shell/server/game_server.h"
#include "shell/server/reply_status.h"

namespace games {

bool claimStatusPays(ClaimStatusRule rule, const QJsonValue& s) {
  switch (rule) {
    case ClaimStatusRule::TrueOrOne:
      return shell::statusIsTrue(s) || (s.isDouble() && s.toDouble() == 1);
    case ClaimStatusRule::JsonOnly:
      return shell::statusIsTrue(s);
    case ClaimStatusRule::Loose:
      return shell::statusLooselyTrue(s);
  }
  return false;
}

bool claimStatusRefuses(ClaimStatusRule rule, const QJsonValue& s) {
  switch (rule) {
    case ClaimStatusRule::TrueOrOne:
      return shell::statusIsFalse(s) || (s.isDouble() && s.toDouble() == 0);
    case ClaimStatusRule::JsonOnly:
      return shell::statusIsFalse(s);
    case ClaimStatusRule::Loose:
      return shell::statusLooselyFalse(s);
  }
  return false;
}

bool sendClaim(shell::Host& host, const QString& gameId, const QString& ticketId, const Board& board,
               const TicketFlight& flight, ClaimActions a) {
  if (ticketId.isEmpty()) return false;
  shell::GuardedHandlers h;
  h.screenShown = a.screenShown;
  // Board and flight are held by address and read when the reply comes, so both must still exist
  // then.
  const Board* b = &board;
  const TicketFlight* f = &flight;
  // If ticket 4 was the last one sent, a ticket 5 sent while the claim is under way does not count
  // as known to the server.
  h.reply = [a, b, f, serial = flight.serial()](const shell::ServerReply& r) {
    if (claimStatusPays(a.rule, r.status())) {
      // Every key is read before the paid handler writes anything.
      const QString won = a.wonKey.isEmpty() ? QString() : r.text(a.wonKey);
      const double balance = b->creditLessBoard(r.number(a.balanceKey), *f, serial);
      if (a.paid) a.paid(won, balance, r);
    } else if (claimStatusRefuses(a.rule, r.status())) {
      if (a.refused) a.refused(r.text(QStringLiteral("msg")));
    }
  };
  h.unreadable = a.leave;
  h.failure = [a](const QString&) {
    if (a.leave) a.leave();
  };
  host.services().server->send(shell::takeRequest(host.state(), gameId, ticketId), h);
  return true;
}

}  // namespace games
