// Tickets and claims: buying with the three stake lists, the bet reply, the printed ticket in
// its A, B and D sections, claims typed or scanned, the toggles and the close.
#include "games/number_wheels/double_chance/double_chance.h"

#include "games/kernel/ticket_claim.h"
#include "games/kernel/ticket_line.h"
#include "games/kernel/agent_ticket.h"
#include "games/kernel/ticket_request.h"
#include "games/number_wheels/double_chance/double_chance_replies.h"
#include "shell/clips/message_box.h"
#include "shell/design/game_kit.h"
#include "shell/host/screens.h"
#include "shell/server/game_calls.h"
#include "shell/server/game_server.h"
#include "shell/server/reply_status.h"
#include "shell/ticket/number_text.h"

namespace games {

bool DoubleChance::ticketOnBoard() const {
  return flight_.busy() && sent_.visit == visit_.number() && sent_.boardGeneration == board_.generation();
}

void DoubleChance::double_bet_ok_fn() {
  // One ticket at a time: a reply still under way from an earlier period keeps the buy shut.
  if (flight_.busy()) return;
  if (!board_.ticketDue()) {
    control(QStringLiteral("double_info_txt")).setText(QStringLiteral("Bet must be 2 or more !"));
    return;
  }
  remove_betting_double_fn();
  sent_ = boardTicket();
  control(QStringLiteral("double_info_txt")).setText({});
  BetValues values;
  values.lists = {{QStringLiteral("bet_andar"), board_.stakes(dc::kAndar, 10)},
                  {QStringLiteral("bet_bahar"), board_.stakes(dc::kBahar, 10)},
                  {QStringLiteral("bet_double"), board_.stakes(dc::kNumbers, 100)}};
  values.values = {{QStringLiteral("game_play"), shell::numberText(g_.double_gamePlay)}};
  sendBoardTicket(sent_, values, QStringLiteral("double_autoclaim_enable_btn"));
}

void DoubleChance::ticketRefused(const shell::ServerReply& r) {
  if (shell::statusIsFalse(r.status()))
    control(QStringLiteral("double_info_txt")).setText(QStringLiteral("Your Bet not Accepted"));
}

void DoubleChance::applyTicket(const SentTicket& sent, const shell::ServerReply& r) {
  const QString id = shell::ticketIdText(r.value(QStringLiteral("unique_id")));
  sounds_.playFresh(QStringLiteral("got_my_ticket"));
  control(QStringLiteral("double_info_txt")).setText(QStringLiteral("Bet Accepted with id : ") + id);
  showTicketLine(host_, table_.screen(), id);
  double_set_rebet_fn(sent.stakes);
  // Never during the draw's show: the end of the spin opens the next period's betting.
  if (visit_.bettingPhase() && countdown_.remaining() >= table_.reopenFrom) add_betting_double_fn();
  // The stakes are on the ticket: the board goes without refund, but only the board it was
  // sent from; a late reply leaves a newer board alone.
  if (board_.settle(sent)) double_clear_all_funct();
  // The player must know a bought ticket has no paper, also where there is no print agent.
  if (const auto printed = printAccepted(QStringLiteral("double_print_enable_btn"), r, id);
      printed && *printed != TicketPrint::Sent)
    control(QStringLiteral("double_info_txt")).setText(ticketNotPrinted(id));
  double_setBetMaxvalues(dc::readLimits(r));
}

void DoubleChance::double_claim_fn(const QString& id) {
  if (id.isEmpty()) {
    control(QStringLiteral("double_info_txt")).setText(QStringLiteral("Specify your ticket id"));
    return;
  }
  ClaimActions a;
  a.paid = [this](const QString& won, double credit, const shell::ServerReply& r) {
    const QString text = QStringLiteral("Win points : ") + won;
    control(QStringLiteral("double_info_txt")).setText(text);
    control(QStringLiteral("doublewin_popup")).setVisible(false);
    showMessage(text);
    shell::kit::markClaimResult({control(QStringLiteral("double_info_txt")), control(QStringLiteral("double_msg"))},
                                shell::kit::ClaimResult::Paid);
    balance() = credit;
    g_.double_gamePlay = r.number(QStringLiteral("game_play"));
    showTexts();
  };
  a.refused = [this](const QString& msg) {
    control(QStringLiteral("double_info_txt")).setText(msg);
    control(QStringLiteral("doublewin_popup")).setVisible(false);
    showMessage(msg);
    shell::kit::markClaimResult({control(QStringLiteral("double_info_txt")), control(QStringLiteral("double_msg"))},
                                shell::kit::ClaimResult::Refused);
  };
  sendClaim(id, std::move(a));
  control(QStringLiteral("double_claim_txt")).setText({});
}

void DoubleChance::double_print_enable_fn() {
  host_.state().print_enabled = flipSwitch(QStringLiteral("double_print_enable_btn"));
}

void DoubleChance::double_claim_enable_fn() {
  host_.state().autoClaim_enabled = flipSwitch(QStringLiteral("double_autoclaim_enable_btn"));
}

}  // namespace games
