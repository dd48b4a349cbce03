// Tickets and claims: buying, the bet reply, the printed ticket, claims typed or scanned.
#include "games/number_wheels/fun_target/fun_target.h"

#include "games/kernel/ticket_claim.h"
#include "games/kernel/stake_limits.h"
#include "games/kernel/ticket_line.h"
#include "games/kernel/ticket_request.h"
#include "shell/design/game_kit.h"
#include "shell/server/game_calls.h"
#include "shell/server/game_server.h"
#include "shell/server/reply_status.h"
#include "shell/ticket/number_text.h"

namespace games {

void FunTarget::fortune_buyCoupon_fn() {
  if (flight_.busy() || !board_.ticketDue()) return;
  const SentTicket sent = boardTicket();
  g_.fortune_betSend = true;
  fortune_disableBetting_fn();
  sendBoardTicket(sent, {{{QStringLiteral("bet_values"), sent.stakes}}}, QStringLiteral("fortune_claim_enable_btn"));
}

void FunTarget::applyTicket(const SentTicket& sent, const shell::ServerReply& r) {
  // The acceptance first: the stakes now belong to the ticket, so nothing after this point may
  // give them back.
  const QString id = shell::ticketIdText(r.value(QStringLiteral("unique_id")));
  sounds_.playFresh(QStringLiteral("got_my_ticket"));
  showMessage(QStringLiteral("bet_accepted"), QStringLiteral("BET ACCEPTED WITH ID: ") + id, 0.5);
  showTicketLine(host_, table_.screen(), id);
  board_.rememberForRepeat(sent.stakes);
  syncGroup();
  // The board only: a reply landing during the draw's show leaves the win of the draw shown.
  if (board_.settle(sent)) showEmptyBoard();
  if (const auto limits = updatedLimits(r)) fortune_setBetMaxvalues(*limits);
  // A reply answered late, after the draw's show began, leaves betting closed.
  reopenIfBettingPhase(0);
  if (printAccepted(QStringLiteral("fortune_print_enable_btn"), r, id) == TicketPrint::NotBuilt)
    showPrintError(ticketNotPrinted(id));
}

void FunTarget::fortune_claim_fn(const QString& id) {
  if (id.isEmpty()) {
    showMessage(QStringLiteral("dynamic"), QStringLiteral("Specify ticket id"), 0.8);
    return;
  }
  ClaimActions a;
  a.paid = [this](const QString& won, double newBalance, const shell::ServerReply&) {
    showMessage(QStringLiteral("dynamic"), QStringLiteral("Win points : ") + won, 0.8);
    shell::kit::markClaimResult(control(QStringLiteral("fortune_msg")), shell::kit::ClaimResult::Paid);
    balance() = newBalance;
    control(QStringLiteral("balance_txt")).setText(money(balance()));
    sounds_.playFresh(QStringLiteral("got_my_ticket"));
  };
  a.refused = [this](const QString& msg) {
    showMessage(QStringLiteral("dynamic"), msg);
    shell::kit::markClaimResult(control(QStringLiteral("fortune_msg")), shell::kit::ClaimResult::Refused);
  };
  sendClaim(id, std::move(a));
  control(QStringLiteral("fortune_claim_txt")).setText({});
}

}  // namespace games
