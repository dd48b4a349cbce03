// Tickets and claims: buying, the bet reply, the printed ticket, claims typed or scanned.
#include "games/number_wheels/fun_target/fun_target.h"

#include "games/kernel/claim_desk.h"
#include "games/kernel/ticket_request.h"
#include "shell/server/game_calls.h"
#include "shell/server/game_server.h"
#include "shell/server/print_agent_link.h"
#include "shell/server/reply_status.h"
#include "shell/ticket/number_text.h"

namespace games {

void FunTarget::fortune_buyCoupon_fn() {
  if (flight_.busy() || board_.total() < 1) return;
  const SentTicket sent = flight_.send(visit_, board_.generation(), board_.stakes());
  g_.fortune_betSend = true;
  fortune_disableBetting_fn();
  QJsonArray values;
  for (double v : sent.stakes) values.append(v);
  const double printStat = c(QStringLiteral("fortune_claim_enable_btn")).look() == 2 ? 2 : 1;
  const shell::ServerRequest req =
      ticketRequest(host_.state(), table_.gameId, {{QStringLiteral("bet_values"), values}}, board_.total(), printStat);

  shell::GuardedHandlers h;
  // The in-flight flag clears on any screen; the rest only on this visit of the screen.
  h.screenShown = [this, sent] {
    flight_.landed(sent);
    g_.fortune_betSend = flight_.busy();
    return shown() && sent.visit == visit_;
  };
  h.reply = [this, sent](const shell::ServerReply& r) {
    if (!shell::statusIsTrue(r.status())) {
      close_fortune_game_fn();
      return;
    }
    applyTicket(sent, r);
  };
  h.unreadable = [this] { close_fortune_game_fn(); };
  h.failure = [this](const QString&) { close_fortune_game_fn(); };
  host_.services().server->send(req, h);
}

void FunTarget::applyTicket(const SentTicket& sent, const shell::ServerReply& r) {
  // The acceptance first: the stakes now belong to the ticket, so nothing after this point may
  // give them back.
  play(QStringLiteral("got_my_ticket"));
  showMessage(QStringLiteral("bet_accepted"),
              QStringLiteral("BET ACCEPTED WITH ID: ") + shell::ticketIdText(r.value(QStringLiteral("unique_id"))),
              0.5);
  board_.rememberForRepeat(sent.stakes);
  syncGroup();
  if (sent.boardGeneration == board_.generation()) fortune_reset_values_fn();
  if (r.has(QStringLiteral("max_limit"))) {
    try {
      QList<double> limits;
      for (const auto& v : r.list(QStringLiteral("max_limit")))
        limits << shell::ServerReply::number(v, QStringLiteral("max_limit"));
      fortune_setBetMaxvalues(limits);
    } catch (const shell::ReplyError&) {
      // Unusable limits: the old ones stay.
    }
  }
  if (countdown_.remaining() >= table_.reopenFrom && !betting_.isOpen()) fortune_enableBetting_fn();
  if (c(QStringLiteral("fortune_print_enable_btn")).look() == 2) printTicket(r);
}

void FunTarget::printTicket(const shell::ServerReply& r) {
  const QString text = ticketFromReply(table_.ticket, host_.state(), r);  // throws: leave
  if (auto* printer = host_.services().printer)
    printer->sendToPrinter(text, shell::ticketIdText(r.value(QStringLiteral("unique_id"))));
}

void FunTarget::fortune_claim_fn(const QString& id) {
  if (id.isEmpty()) {
    showMessage(QStringLiteral("dynamic"), QStringLiteral("Specify ticket id"), 0.8);
    return;
  }
  ClaimActions a;
  a.screenShown = [this] { return shown(); };
  a.paid = [this](const QString& won, double newBalance) {
    showMessage(QStringLiteral("dynamic"), QStringLiteral("Win points : ") + won, 0.8);
    // The server's balance knows nothing of stakes still on the board, which were debited here;
    // taking it as it stands would hand those stakes back a second time when they leave the board.
    balance() = flight_.busy() ? newBalance : newBalance - board_.total();
    c(QStringLiteral("balance_txt")).setText(money(balance()));
    play(QStringLiteral("got_my_ticket"));
  };
  a.refused = [this](const QString& msg) { showMessage(QStringLiteral("dynamic"), msg); };
  a.leave = [this] { close_fortune_game_fn(); };
  sendClaim(host_, table_.gameId, id, a);
  c(QStringLiteral("fortune_claim_txt")).setText({});
}

}  // namespace games
