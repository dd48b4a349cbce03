/*
 * Two predicates sort a claim reply's status, and the sender builds its reply handler on them:
 * paying is tested first, then refusal, and a status matching neither runs no callback. An
 * unreadable reply and a transport failure both end in the same leave action.
 */
#include "games/kernel/claim_desk.h"

#include "shell/server/game_calls.h"
#include "shell/server/game_server.h"
#include "shell/server/reply_status.h"

namespace games {

bool claimStatusPays(const QJsonValue& s) { return shell::statusIsTrue(s) || (s.isDouble() && s.toDouble() == 1); }
bool claimStatusRefuses(const QJsonValue& s) { return shell::statusIsFalse(s) || (s.isDouble() && s.toDouble() == 0); }

bool sendClaim(shell::Host& host, const QString& gameId, const QString& ticketId, ClaimActions a) {
  if (ticketId.isEmpty()) return false;
  shell::GuardedHandlers h;
  h.screenShown = a.screenShown;
  // The actions are captured by value because the reply can arrive after this call has returned.
  h.reply = [a](const shell::ServerReply& r) {
    if (claimStatusPays(r.status())) {
      const QString won = r.text(QStringLiteral("total_won"));
      const double balance = r.number(a.balanceKey);
      if (a.paid) a.paid(won, balance);
    } else if (claimStatusRefuses(r.status())) {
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
