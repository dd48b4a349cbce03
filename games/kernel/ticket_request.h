#pragma once
// A ticket's bet request: the common fields with the game's stake lists in their place, right
// after the device code and before the balance, total and auto-claim position.
#include "shell/server/server_request.h"
#include "shell/state/terminal_state.h"

#include <QJsonArray>
#include <QList>
#include <QPair>

namespace games {

using StakeLists = QList<QPair<QString, QJsonArray>>;  // field name, stakes in position order

shell::ServerRequest ticketRequest(const shell::TerminalState& state, const QString& gameId, const StakeLists& stakes,
                                   double totalBet, double printStat);

}  // namespace games
