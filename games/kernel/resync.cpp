/*
 * Asks the server for the time and turns its reply into seconds left, which resyncAction weighs
 * against the client's own count to keep, adopt or close.
 */
#include "games/kernel/resync.h"

#include "games/kernel/visit.h"
#include "shell/host/host.h"
#include "shell/server/game_calls.h"
#include "shell/server/game_server.h"
#include "shell/server/server_reply.h"

namespace games {

ResyncAction resyncAction(const ResyncPolicy& p, int r, int s) {
  // Close is tested first and needs a positive limit: with 5, r 20 and s 25 closes, while s 24
  // keeps the client's count.
  if (p.closeWhenAheadBy > 0 && s - r >= p.closeWhenAheadBy) return ResyncAction::Close;
  if (r > s || (p.adoptWhenLevel && r == s)) return ResyncAction::Adopt;
  return ResyncAction::Keep;
}

void sendResync(shell::Host& host, Visit& visit, const ResyncPolicy& policy, const QString& gameId, int period,
                ResyncHandlers handlers, Belongs belongs) {
  shell::GuardedHandlers h;
  h.reply = [policy, period, handlers](const shell::ServerReply& r) {
    const int elapsed = handlers.elapsed ? handlers.elapsed(r) : r.whole(QStringLiteral("seconds"), 0, period);
    // A period of 60 with 42 seconds elapsed gives s 18.
    const int s = period - elapsed;
    switch (resyncAction(policy, handlers.remaining(), s)) {
      case ResyncAction::Adopt:
        handlers.adopt(s);
        break;
      case ResyncAction::Close:
        handlers.close();
        break;
      case ResyncAction::Keep:
        break;
    }
  };
  h.unreadable = handlers.close;
  h.failure = [](const QString&) {};
  host.services().server->send(shell::timeRequest(gameId), visit.guard(h, belongs));
}

}  // namespace games
