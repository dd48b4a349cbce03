// Tickets and claims: the buy with its stake list, every bet reply branch, the printed ticket,
// claims typed or scanned.
#include "games/card_wheels/card_wheel/card_wheel.h"

#include "games/kernel/ticket_claim.h"
#include "games/kernel/stake_limits.h"
#include "games/kernel/ticket_line.h"
#include "games/kernel/agent_ticket.h"
#include "games/kernel/ticket_request.h"
#include "shell/design/game_kit.h"
#include "shell/server/game_calls.h"
#include "shell/server/game_server.h"
#include "shell/server/reply_status.h"
#include "shell/startup/sounds/shared_sounds.h"

namespace games {

void CardWheel::buy() {
  play(&shell::SharedSounds::click_sound);
  if (!board_.ticketDue()) {
    control(t_.names.info).setText(QStringLiteral("Bet must be 2 or more !"));
    return;
  }
  if (flight_.busy()) return;
  control(t_.names.info).setText({});
  const SentTicket sent = boardTicket();
  closeBetting();
  // The wheel's first positions take no stakes; the server counts them all.
  const QList<double> values = QList<double>(t_.stakeOffset, 0) + sent.stakes;
  sendBoardTicket(sent, {{{QStringLiteral("bet_values"), values}}}, t_.names.autoClaimToggle);
}

void CardWheel::ticketAccepted(const SentTicket& sent, const shell::ServerReply& r) {
  // The stakes belong to the ticket from here on: nothing after this may give them back.
  const QString id = shell::ticketIdText(r.value(QStringLiteral("unique_id")));
  lastTicketId_ = id;
  if (countdown_.remaining() >= t_.reopenFrom && visit_.bettingPhase() && !rotationWait_) openBetting();
  control(t_.names.info).setText(QStringLiteral("Your Bet has been Accepted. Id: ") + id);
  showTicketLine(host_, t_.screen(), id);
  board_.rememberForRepeat(sent.stakes);
  // A late reply clears only the board it was sent from.
  if (board_.settle(sent)) resetBoard();
  *g_.previousTotal = board_.previousTotal();
  if (const auto limits = updatedLimits(r)) setLimits(*limits);
  play(&shell::SharedSounds::ticket1);
  if (printAccepted(t_.names.printToggle, r, id) == TicketPrint::NotBuilt)
    control(t_.names.info).setText(ticketNotPrinted(id));
}

void CardWheel::claim(const QString& id) {
  if (id.isEmpty()) {
    control(t_.names.info).setText(QStringLiteral("Specify your ticket id"));
    return;
  }
  ClaimActions a;
  a.paid = [this](const QString& won, double credit, const shell::ServerReply&) {
    const QString text = QStringLiteral("Win points : ") + won;
    control(t_.names.info).setText(text);
    clearWinShow();
    showMessage(text);
    shell::kit::markClaimResult({control(t_.names.info), control(t_.names.message)}, shell::kit::ClaimResult::Paid);
    balance() = credit;
    control(t_.names.balance).setText(QString::number(balance(), 'f', 2));
    play(&shell::SharedSounds::ticket1);
  };
  a.refused = [this](const QString& msg) {
    control(t_.names.info).setText(msg);
    clearWinShow();
    showMessage(msg);
    shell::kit::markClaimResult({control(t_.names.info), control(t_.names.message)}, shell::kit::ClaimResult::Refused);
  };
  sendClaim(id, std::move(a));
  control(t_.names.claimField).setText({});
}

}  // namespace games
