#pragma once
// A ticket's bet request as the game lays it out: every field in the game's order, the common
// ones (uid, game_id, dev, current_balance, total_bet, print_stat) filled from the terminal,
// the game's stake lists and extra values from the send.
#include "shell/server/game_server.h"
#include "shell/server/server_reply.h"
#include "shell/server/server_request.h"
#include "shell/state/terminal_state.h"

#include <QJsonArray>
#include <QList>
#include <QMap>
#include <QPair>

#include <optional>

namespace shell {
class Host;
}

namespace games {

enum class BetFieldKind {
  Common,     // uid, game_id, dev, current_balance, total_bet, print_stat
  JsonList,   // a stake list as compact JSON: [10,0,5]
  CommaList,  // a stake list as decimals joined by commas: 10,0,5
  Value,      // an extra value as text (game_play ...)
};

struct BetField {
  QString name;
  BetFieldKind kind = BetFieldKind::Common;
};
using BetLayout = QList<BetField>;

// The common fields with one JSON list after dev: the layout of most games.
BetLayout betLayoutWithLists(const QStringList& jsonLists);

struct BetValues {
  QMap<QString, QList<double>> lists;  // by field name, stakes in position order
  QMap<QString, QString> values;
  double totalBet = 0;
  double printStat = 1;
};

shell::ServerRequest ticketRequest(const shell::TerminalState& state, const QString& gameId, const BetLayout& layout,
                                   const BetValues& values);

using StakeLists = QList<QPair<QString, QJsonArray>>;  // field name, stakes in position order
// The common fields with `stakes` as JSON lists right after dev.
shell::ServerRequest ticketRequest(const shell::TerminalState& state, const QString& gameId, const StakeLists& stakes,
                                   double totalBet, double printStat);

// Sends a ticket's bet request with the game's handlers. A transport failure may come after the
// server sold the ticket: the game's own failure runs as its screen guard allows, and then the
// lobby, if shown (the game closed to it, or was left while the ticket was under way), says the
// reply was lost.
void sendTicket(shell::Host& host, const shell::ServerRequest& request, shell::ServerHandlers handlers);
void sendTicket(shell::Host& host, const shell::ServerRequest& request, shell::GuardedHandlers handlers);

}  // namespace games
