#pragma once
// The time re-sync: at its marks the game asks the server how far the period is, and compares
// the server's seconds left S with its own R.
#include "games/kernel/visit.h"

#include <QList>
#include <QString>

#include <functional>

namespace shell {
class Host;
class ServerReply;
}  // namespace shell

namespace games {

struct ResyncPolicy {
  QList<int> marks{30};         // seconds left at which to ask
  bool adoptWhenLevel = false;  // adopt S when R >= S (else only when R > S)
  int closeWhenAheadBy = 0;     // leave when S - R reaches this (0: never)
};

enum class ResyncAction { Keep, Adopt, Close };

ResyncAction resyncAction(const ResyncPolicy& policy, int remaining, int serverRemaining);

struct ResyncHandlers {
  std::function<int()> remaining;             // the client's seconds left when the reply comes
  std::function<void(int serverLeft)> adopt;  // the policy takes the server's seconds left
  std::function<void()> close;                // the policy leaves, or the reply is unreadable
  // The reply's seconds into the period, throwing where the game finds them unreadable; unset:
  // `seconds` brought into 0..period.
  std::function<int(const shell::ServerReply&)> elapsed;
};

// Posts /api/time for the visit (or only its draw) and judges the server's seconds left (the
// period less the seconds elapsed) by the policy; a transport failure changes nothing.
void sendResync(shell::Host& host, Visit& visit, const ResyncPolicy& policy, const QString& gameId, int period,
                ResyncHandlers handlers, Belongs belongs = Belongs::Visit);

}  // namespace games
