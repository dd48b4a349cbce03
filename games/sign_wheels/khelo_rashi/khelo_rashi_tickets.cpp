// Tickets and claims: the buy, the bet reply, the printed ticket, claims typed or scanned, and
// the cancel of a ticket with its receipt.
#include "games/sign_wheels/khelo_rashi/khelo_rashi.h"

#include "games/kernel/ticket_claim.h"
#include "games/kernel/ticket_line.h"
#include "games/kernel/agent_ticket.h"
#include "games/kernel/stake_limits.h"
#include "games/kernel/ticket_request.h"
#include "platform/trace/trace.h"
#include "shell/clips/message_box.h"
#include "shell/design/game_kit.h"
#include "shell/host/screens.h"
#include "shell/server/game_calls.h"
#include "shell/server/game_server.h"
#include "shell/server/reply_status.h"
#include "shell/ticket/number_text.h"

namespace games {

void KheloRashi::kr_PurchaseTicket_fn() {
  if (flight_.busy()) return;
  if (!board_.ticketDue()) {
    if (board_.total() < 1) info(QStringLiteral("Bet must be 5 or more !"));
    return;
  }
  info({});
  const SentTicket sent = boardTicket();
  remove_kr_betting();
  sendBoardTicket(sent, {{{QStringLiteral("bet_values"), sent.stakes}}}, QStringLiteral("kr_autoclaim_enable_btn"));
}

void KheloRashi::applyTicket(const SentTicket& sent, const shell::ServerReply& r) {
  const QString id = shell::ticketIdText(r.value(QStringLiteral("unique_id")));
  if (const auto n = shell::readNumber(r.value(QStringLiteral("unique_id")))) host_.state().unique_id = *n;
  info(QStringLiteral("Your Bet has been Accepted and id is : ") + id);
  showTicketLine(host_, table_.screen(), id);
  board_.rememberForRepeat(sent.stakes);
  g_.kr_previous_total = board_.previousTotal();
  sounds_.playFresh(QStringLiteral("got_my_ticket"));
  // A board already emptied by the spin is not this ticket's any more; the win of the draw is
  // not the ticket's either.
  if (board_.settle(sent)) showEmptyBoard();
  if (const auto limits = updatedLimits(r)) kr_setBetMaxvalues(*limits);
  // A reply answered at 10 seconds or less, or after the draw's show began, leaves betting
  // closed; the reset above put the cells on the open look, so they go back to the closed one.
  reopenIfBettingPhase(false);
  if (!betting_.isOpen()) remove_kr_betting();
  if (printAccepted(QStringLiteral("kr_print_enable_btn"), r, id) == TicketPrint::NotBuilt)
    showPrintError(ticketNotPrinted(id));
}

void KheloRashi::kr_claim_fn(const QString& id) {
  if (id.isEmpty()) {
    info(QStringLiteral("Specify your ticket id"));
    return;
  }
  ClaimActions a;
  a.paid = [this](const QString& won, double credit, const shell::ServerReply&) {
    const QString text = QStringLiteral("Win points : ") + won;
    info(text);
    clearWinShow();
    message(text);
    shell::kit::markClaimResult({control(QStringLiteral("kr_info_txt")), control(QStringLiteral("kr_msg"))},
                                shell::kit::ClaimResult::Paid);
    balance() = credit;
    control(QStringLiteral("kr_balance_txt")).setText(money(balance()));
  };
  a.refused = [this](const QString& msg) {
    info(msg);
    clearWinShow();
    message(msg);
    shell::kit::markClaimResult({control(QStringLiteral("kr_info_txt")), control(QStringLiteral("kr_msg"))},
                                shell::kit::ClaimResult::Refused);
  };
  sendClaim(id, std::move(a));
  control(QStringLiteral("kr_Claim_txt")).setText({});
}

void KheloRashi::kr_cancel_ticket_fn(const QString& id) {
  shell::ServerRequest req = shell::winRequest(host_.state(), table_.gameId());
  req.call = QStringLiteral("cancelbet");
  req.text(QStringLiteral("unique_id"), id);
  shell::GuardedHandlers h;
  h.reply = [this, serial = flight_.serial()](const shell::ServerReply& r) {
    if (!shell::statusIsTrue(r.status())) {
      info(QStringLiteral("Ticket Cancel failed."));
      return;
    }
    balance() = serverBalance(r.number(QStringLiteral("credit")), serial);
    control(QStringLiteral("kr_balance_txt")).setText(money(balance()));
    if (control(QStringLiteral("kr_print_enable_btn")).look() == 2) printCancelReceipt(r);
  };
  h.unreadable = [this] { kr_closeGame_fn(); };
  h.failure = [](const QString& error) { platform::trace("kr", QStringLiteral("cancelbet: ") + error); };
  host_.services().server->send(req, visit_.guard(h));
}

}  // namespace games
