// Tickets and claims: the board sent as one ticket, its reply, the printed ticket and claims.
#include "games/twelve_boards/twelve_board.h"

#include "games/kernel/ticket_claim.h"
#include "games/kernel/stake_limits.h"
#include "games/kernel/ticket_line.h"
#include "games/kernel/agent_ticket.h"
#include "games/kernel/ticket_request.h"
#include "shell/design/game_kit.h"
#include "shell/host/screens.h"
#include "shell/server/game_calls.h"
#include "shell/server/game_server.h"
#include "shell/server/print_agent_link.h"
#include "shell/server/reply_status.h"

namespace games {

void TwelveBoard::sendTicket() {
  if (!shown()) return;
  if (flight_.busy() || board_.total() < t_.sendFrom) {
    if (board_.total() < t_.tellMinimumBelow) notice(Notice::Strip, t_.texts.minimumTicket);
    return;
  }
  if (!t_.names.infoLine.isEmpty()) control(t_.names.infoLine).setText({});
  play(t_.sounds.buy);
  const SentTicket sent = boardTicket();
  closeBetting();
  sendBoardTicket(sent, {{{QStringLiteral("bet_values"), sent.stakes}}}, t_.names.claimToggle);
}

void TwelveBoard::takeTicket(const SentTicket& sent, const shell::ServerReply& r) {
  // The acceptance first: from here the stakes belong to the ticket.
  const QString id = shell::ticketIdText(r.value(QStringLiteral("unique_id")));
  notice(Notice::Strip, t_.texts.accepted + id);
  showTicketLine(host_, table_.screen(), id);
  play(t_.sounds.accepted);
  host_.state().unique_id = id.toDouble();
  board_.rememberForRepeat(sent.stakes);
  // A reply that comes after its board was emptied leaves the newer stakes alone.
  if (board_.settle(sent)) resetBoard();
  if (visit_.bettingPhase() && phase_ == Phase::Betting && remaining() >= table_.reopenFrom) openBetting();
  // The ticket is bought: it is printed before anything else of the reply is read.
  if (control(t_.names.printToggle).look() == 2) lastTicket_ = id;  // what the print agent's errors name
  if (printAccepted(t_.names.printToggle, r, id) == TicketPrint::NotBuilt)
    notice(Notice::Strip, ticketNotPrinted(id));  // bought all the same
  if (const auto limits = updatedLimits(r)) board_.setLimits(*limits);
}

void TwelveBoard::claim(bool withSound) {
  if (withSound) play(t_.sounds.claimButton);
  auto field = control(t_.names.claimField);
  const QString id = field.text();
  if (id.isEmpty()) {
    notice(Notice::Strip, t_.texts.specifyId);
    return;
  }
  ClaimActions a;
  a.paid = [this](const QString& won, double credit, const shell::ServerReply&) {
    const QString text = QStringLiteral("Win points : ") + won;
    notice(Notice::Strip, text);
    notice(Notice::Popup, text);
    shell::kit::markClaimResult({control(t_.names.strip), control(t_.names.popup)}, shell::kit::ClaimResult::Paid);
    balance() = credit;
    control(t_.names.balance).setText(money(balance()));
    play(QStringLiteral("got_my_ticket"));
  };
  a.refused = [this](const QString& msg) {
    notice(Notice::Strip, msg);
    notice(Notice::Popup, msg);
    shell::kit::markClaimResult({control(t_.names.strip), control(t_.names.popup)}, shell::kit::ClaimResult::Refused);
  };
  sendClaim(id, std::move(a));
  field.setText({});
}

}  // namespace games
