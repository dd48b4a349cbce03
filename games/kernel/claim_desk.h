#pragma once
// Claiming a ticket by its id: the id goes to the server as typed or scanned; the reply pays,
// shows the server's refusal, or leaves the game.
#include "shell/host/host.h"
#include "shell/server/server_reply.h"

#include <functional>

namespace games {

struct ClaimActions {
  std::function<bool()> screenShown;
  std::function<void(const QString& won, double balance)> paid;
  std::function<void(const QString& message)> refused;
  std::function<void()> leave;                     // unreadable reply, transport error or refusal
  QString balanceKey = QStringLiteral("balance");  // the reply key of the new balance
};

// A claim pays on true or the number 1 and shows the refusal on false or the number 0; any other
// status (a text "1" among them) does nothing.
bool claimStatusPays(const QJsonValue& status);
bool claimStatusRefuses(const QJsonValue& status);

// Posts the claim of `ticketId`; false (and nothing sent) when the id is empty.
bool sendClaim(shell::Host& host, const QString& gameId, const QString& ticketId, ClaimActions actions);

}  // namespace games
