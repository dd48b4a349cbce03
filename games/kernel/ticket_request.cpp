#include "games/kernel/ticket_request.h"

#include "shell/server/game_calls.h"

namespace games {

shell::ServerRequest ticketRequest(const shell::TerminalState& state, const QString& gameId, const StakeLists& stakes,
                                   double totalBet, double printStat) {
  shell::ServerRequest r = shell::betRequest(state, gameId, totalBet, printStat);
  qsizetype at = r.fields.size();
  for (qsizetype i = 0; i < r.fields.size(); ++i)
    if (r.fields[i].first == QLatin1String("dev")) at = i + 1;
  for (const auto& [name, list] : stakes) {
    shell::ServerRequest one;
    one.json(name, list);  // the same compact JSON text as every list field
    r.fields.insert(at++, one.fields.constFirst());
  }
  return r;
}

}  // namespace games
