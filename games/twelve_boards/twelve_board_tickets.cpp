// Tickets and claims: the board sent as one ticket, its reply, the printed ticket and claims.
#include "games/twelve_boards/twelve_board.h"

#include "games/kernel/claim_desk.h"
#include "games/kernel/stake_limits.h"
#include "games/kernel/ticket_line.h"
#include "games/kernel/ticket_print.h"
#include "games/kernel/ticket_request.h"
#include "shell/host/screens.h"
#include "shell/server/game_calls.h"
#include "shell/server/game_server.h"
#include "shell/server/print_agent_link.h"
#include "shell/server/reply_status.h"

namespace games {

void TwelveBoard::sendTicket() {
  if (!shown()) return;
  if (flight_.busy() || board_.total() < table_.sendFrom) {
    if (board_.total() < table_.tellMinimumBelow) notice(Notice::Strip, table_.texts.minimumTicket);
    return;
  }
  if (!table_.names.infoLine.isEmpty()) c(table_.names.infoLine).setText({});
  play(table_.sounds.buy);
  const SentTicket sent = flight_.send(visit_.number(), board_.generation(), board_.stakes());
  closeBetting();
  const double printStat = c(table_.names.claimToggle).look() == 2 ? 2 : 1;
  const shell::ServerRequest req =
      ticketRequest(host_.state(), kernel_.gameId(), kernel_.bet,
                    BetValues{{{QStringLiteral("bet_values"), sent.stakes}}, {}, board_.total(), printStat});
  shell::GuardedHandlers h;
  h.reply = [this, sent](const shell::ServerReply& r) {
    if (shell::statusIsTrue(r.status())) {
      takeTicket(sent, r);
    } else if (table_.expiredToLogin && shell::statusIsFalse(r.status()) &&
               r.value(QStringLiteral("msg")) == QJsonValue(QStringLiteral("Expired"))) {
      leave(shell::screens::login);
    } else {
      leave(shell::screens::lobby);
    }
  };
  h.unreadable = [this] { leave(shell::screens::lobby); };
  h.failure = [this](const QString&) { leave(shell::screens::lobby); };
  // The in-flight mark clears on any screen; the rest acts only on the visit that sent it.
  games::sendTicket(host_, req, visit_.guard(h, Belongs::Visit, [this, sent] { flight_.landed(sent); }));
}

void TwelveBoard::takeTicket(const SentTicket& sent, const shell::ServerReply& r) {
  // The acceptance first: from here the stakes belong to the ticket.
  const QString id = shell::ticketIdText(r.value(QStringLiteral("unique_id")));
  notice(Notice::Strip, table_.texts.accepted + id);
  showTicketLine(host_, kernel_.screen(), id);
  play(table_.sounds.accepted);
  host_.state().unique_id = id.toDouble();
  board_.rememberForRepeat(sent.stakes);
  // A reply that comes after its board was emptied leaves the newer stakes alone.
  if (board_.settle(sent)) resetBoard();
  if (visit_.bettingPhase() && phase_ == Phase::Betting && remaining() >= kernel_.reopenFrom) openBetting();
  // The ticket is bought: it is printed before anything else of the reply is read.
  if (c(table_.names.printToggle).look() == 2) printTicket(r);
  if (const auto limits = updatedLimits(r)) board_.setLimits(*limits);
}

void TwelveBoard::printTicket(const shell::ServerReply& r) {
  lastTicket_ = shell::ticketIdText(r.value(QStringLiteral("unique_id")));
  QString text;
  try {
    text = ticketFromReply(kernel_.ticket, host_.state(), r);
  } catch (const shell::ReplyError&) {
    notice(Notice::Strip, ticketNotPrinted(lastTicket_));  // bought all the same
    return;
  }
  if (auto* printer = host_.services().printer) printer->sendToPrinter(text, lastTicket_);
}

void TwelveBoard::claim(bool withSound) {
  if (withSound) play(table_.sounds.claimButton);
  auto field = c(table_.names.claimField);
  const QString id = field.text();
  if (id.isEmpty()) {
    notice(Notice::Strip, table_.texts.specifyId);
    return;
  }
  ClaimActions a;
  a.balanceKey = kernel_.claimBalanceKey;
  a.screenShown = visit_.stillCurrent();
  a.rule = kernel_.claimRule;
  a.paid = [this](const QString& won, double credit, const shell::ServerReply&) {
    const QString text = QStringLiteral("Win points : ") + won;
    notice(Notice::Strip, text);
    notice(Notice::Popup, text);
    balance() = credit;
    c(table_.names.balance).setText(money(balance()));
    play(QStringLiteral("got_my_ticket"));
  };
  a.refused = [this](const QString& msg) {
    notice(Notice::Strip, msg);
    notice(Notice::Popup, msg);
  };
  a.leave = [this] { leave(shell::screens::lobby); };
  sendClaim(host_, kernel_.gameId(), id, board_, flight_, a);
  field.setText({});
}

}  // namespace games
