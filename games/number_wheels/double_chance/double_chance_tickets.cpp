// Tickets and claims: buying with the three stake lists, the bet reply, the printed ticket in
// its A, B and D sections, claims typed or scanned, the toggles and the close.
#include "games/number_wheels/double_chance/double_chance.h"

#include "games/kernel/claim_desk.h"
#include "games/number_wheels/double_chance/double_chance_replies.h"
#include "shell/clips/message_box.h"
#include "shell/host/screens.h"
#include "shell/server/game_calls.h"
#include "shell/server/game_server.h"
#include "shell/server/print_agent_link.h"
#include "shell/server/reply_status.h"
#include "shell/ticket/number_text.h"

namespace games {

namespace {

QStringList numberTexts(const QList<double>& stakes, int first, int count) {
  QStringList out;
  for (int i = first; i < first + count; ++i) out << shell::numberText(stakes.value(i));
  return out;
}

}  // namespace

bool DoubleChance::ticketOnBoard() const {
  return flight_.busy() && sent_.visit == visit_ && sent_.boardGeneration == board_.generation();
}

void DoubleChance::double_bet_ok_fn() {
  // One ticket at a time: a reply still under way from an earlier period keeps the buy shut.
  if (flight_.busy()) return;
  if (board_.total() < 2) {
    c(QStringLiteral("double_info_txt")).setText(QStringLiteral("Bet must be 2 or more !"));
    return;
  }
  remove_betting_double_fn();
  sent_ = flight_.send(visit_, board_.generation(), board_.stakes());
  const QList<double>& stakes = sent_.stakes;
  c(QStringLiteral("double_info_txt")).setText({});
  const double printStat = c(QStringLiteral("double_autoclaim_enable_btn")).look() == 2 ? 2 : 1;
  shell::ServerRequest req = shell::betRequest(host_.state(), table_.gameId, board_.total(), printStat);
  shell::ServerRequest lists;
  lists.number(QStringLiteral("game_play"), g_.double_gamePlay)
      .joined(QStringLiteral("bet_andar"), numberTexts(stakes, dc::kAndar, 10))
      .joined(QStringLiteral("bet_bahar"), numberTexts(stakes, dc::kBahar, 10))
      .joined(QStringLiteral("bet_double"), numberTexts(stakes, dc::kNumbers, 100));
  // Right after the device code, before the balance, total and auto-claim position.
  qsizetype at = 0;
  while (at < req.fields.size() && req.fields[at].first != QLatin1String("dev")) ++at;
  for (const auto& f : lists.fields) req.fields.insert(++at, f);

  shell::GuardedHandlers h;
  const SentTicket sent = sent_;
  // The in-flight flag clears on any screen; the rest only on the visit it was sent from.
  h.screenShown = [this, sent] {
    flight_.landed(sent);
    return shown() && sent.visit == visit_;
  };
  h.reply = [this, sent](const shell::ServerReply& r) {
    if (shell::statusIsTrue(r.status())) {
      applyTicket(sent, r);
    } else if (shell::statusIsFalse(r.status()) &&
               r.json().value(QStringLiteral("msg")) == QJsonValue(QStringLiteral("Expired"))) {
      countdown_.stop();
      remove_betting_double_fn();
      host_.show(shell::screens::login);
    } else {
      if (shell::statusIsFalse(r.status()))
        c(QStringLiteral("double_info_txt")).setText(QStringLiteral("Your Bet not Accepted"));
      close_doubleGamefN();
    }
  };
  h.unreadable = [this] { close_doubleGamefN(); };
  h.failure = [this](const QString&) { close_doubleGamefN(); };
  host_.services().server->send(req, h);
}

void DoubleChance::applyTicket(const SentTicket& sent, const shell::ServerReply& r) {
  const QString id = shell::ticketIdText(r.value(QStringLiteral("unique_id")));
  play(QStringLiteral("got_my_ticket"));
  c(QStringLiteral("double_info_txt")).setText(QStringLiteral("Bet Accepted with id : ") + id);
  double_set_rebet_fn(sent.stakes);
  if (countdown_.remaining() >= table_.reopenFrom) add_betting_double_fn();
  // The stakes are on the ticket: the board goes without refund, but only the board it was
  // sent from; a late reply leaves a newer board alone.
  if (sent.boardGeneration == board_.generation()) double_clear_all_funct();
  const dc::Limits limits = dc::readLimits(r);
  double_setBetMaxvalues(limits.numbers, limits.andar, limits.bahar);
  if (c(QStringLiteral("double_print_enable_btn")).look() == 2) printTicket(r);
}

void DoubleChance::printTicket(const shell::ServerReply& r) {
  const QString id = shell::ticketIdText(r.value(QStringLiteral("unique_id")));
  s_.printingId = id;
  try {
    shell::TicketFrame frame;
    frame.printName = host_.state().printName;
    frame.gameCode = table_.ticket.gameCode;
    frame.drawTime = r.text(QStringLiteral("draw_time"));
    frame.ticketTime = r.text(QStringLiteral("bet_time"));
    frame.total = dc::finite(r, QStringLiteral("total_bet"));
    const QString text = shell::ticketText(frame, dc::readTicketSections(r));
    auto* printer = host_.services().printer;
    if (!printer) throw shell::ReplyError(QStringLiteral("no print agent"));
    printer->sendToPrinter(text, id);
  } catch (const std::exception&) {
    // The ticket is bought all the same: the player must know it has no paper.
    c(QStringLiteral("double_info_txt")).setText(QStringLiteral("Ticket not printed: ") + id);
  }
}

void DoubleChance::double_claim_fn(const QString& id) {
  if (id.isEmpty()) {
    c(QStringLiteral("double_info_txt")).setText(QStringLiteral("Specify your ticket id"));
    return;
  }
  ClaimActions a;
  const int visit = visit_;
  a.screenShown = [this, visit] { return shown() && visit == visit_; };
  a.balanceKey = QStringLiteral("credit");
  a.paidReply = [this](const QString& won, double credit, const shell::ServerReply& r) {
    const QString text = QStringLiteral("Win points : ") + won;
    c(QStringLiteral("double_info_txt")).setText(text);
    showMessage(text);
    // The server's balance knows nothing of the stakes on the board, debited here already.
    balance() = credit - (ticketOnBoard() ? 0 : board_.total());
    g_.double_gamePlay = r.number(QStringLiteral("game_play"));
    showTexts();
  };
  a.refused = [this](const QString& msg) {
    c(QStringLiteral("double_info_txt")).setText(msg);
    showMessage(msg);
  };
  a.leave = [this] { close_doubleGamefN(); };
  sendClaim(host_, table_.gameId, id, a);
  c(QStringLiteral("double_claim_txt")).setText({});
}

void DoubleChance::double_print_enable_fn() {
  auto t = c(QStringLiteral("double_print_enable_btn"));
  const bool on = t.look() == 1;
  t.gotoLook(on ? 2 : 1);
  host_.state().print_enabled = on;
}

void DoubleChance::double_claim_enable_fn() {
  auto t = c(QStringLiteral("double_autoclaim_enable_btn"));
  const bool on = t.look() == 1;
  t.gotoLook(on ? 2 : 1);
  host_.state().autoClaim_enabled = on;
}

}  // namespace games
