#pragma once
// Claiming a ticket by its id: the id goes to the server as typed or scanned; the reply pays,
// shows the server's refusal, or leaves the game.
#include "games/kernel/board.h"
#include "games/kernel/ticket_flight.h"
#include "shell/host/host.h"
#include "shell/server/server_reply.h"

#include <functional>

namespace games {

// Which statuses pay and which refuse.
enum class ClaimStatusRule {
  TrueOrOne,  // pays on true or the number 1, refuses on false or 0; a text "1" is neither
  JsonOnly,   // pays on true, refuses on false, nothing else counts
  Loose,      // pays on true or a number or text reading as 1, refuses likewise on 0
};

bool claimStatusPays(ClaimStatusRule rule, const QJsonValue& status);
bool claimStatusRefuses(ClaimStatusRule rule, const QJsonValue& status);

struct ClaimActions {
  std::function<bool()> screenShown;  // a visit's stillCurrent()
  // `won` the reply's won key as text, `balance` its balance key less the unbought stakes on the
  // board (Board::creditLessBoard); the whole reply for the rest.
  std::function<void(const QString& won, double balance, const shell::ServerReply& reply)> paid;
  std::function<void(const QString& message)> refused;
  std::function<void()> leave;                     // unreadable reply, transport error or refusal
  QString balanceKey = QStringLiteral("balance");  // the reply key of the new balance
  QString wonKey = QStringLiteral("total_won");    // empty: the reply carries no won amount
  ClaimStatusRule rule = ClaimStatusRule::TrueOrOne;
};

// Posts the claim of `ticketId`; false (and nothing sent) when the id is empty. The paid balance
// is taken less the stakes on `board` that the server did not know of when the claim went out.
bool sendClaim(shell::Host& host, const QString& gameId, const QString& ticketId, const Board& board,
               const TicketFlight& flight, ClaimActions actions);

}  // namespace games
