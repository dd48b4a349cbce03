#pragma once
// The common fields of the games' calls; each game adds its own stake fields to a bet and
// reads its replies with ServerReply under the parse guard.
#include "shell/server/server_request.h"
#include "shell/state/terminal_state.h"

namespace shell {

ServerRequest timeRequest(const QString& gameId);
// uid, game_id, dev, current_balance, total_bet, print_stat.
ServerRequest betRequest(const TerminalState& state, const QString& gameId, double totalBet, double printStat);
ServerRequest winRequest(const TerminalState& state, const QString& gameId);
ServerRequest takeRequest(const TerminalState& state, const QString& gameId, const QString& uniqueId);

// A ticket id as text: a text as it stands, a number in its decimal digits.
QString ticketIdText(const QJsonValue& id);

}  // namespace shell
