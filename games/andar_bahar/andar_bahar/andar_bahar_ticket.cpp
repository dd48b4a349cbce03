// The ticket printed by the terminal through the system print service, and claims by the typed
// ticket id.
#include "games/andar_bahar/andar_bahar/andar_bahar.h"

#include "games/andar_bahar/andar_bahar/andar_bahar_table.h"
#include "games/kernel/ticket_claim.h"
#include "games/kernel/drawn_ticket.h"
#include "games/kernel/agent_ticket.h"
#include "platform/print/print_service.h"
#include "platform/trace/trace.h"
#include "shell/design/game_kit.h"
#include "shell/host/screens.h"
#include "shell/server/game_calls.h"
#include "shell/ticket/number_text.h"

namespace games {

// Builds the whole ticket as one text and splits it at the line breaks. Stakes are matched to
// printed names by index alone, so playDetails must be in board order.
QStringList ab_ticketLines(const QString& agent, double gameCount, const QJsonArray& playDetails,
                           const QString& drawTime, const QString& betTime, double totalBet) {
  QString text = QStringLiteral("Corvel Lounge \n");
  text += QStringLiteral("For Amusement Only \n ");
  text += QStringLiteral("Agent     : ") + agent + QStringLiteral("\n ");
  text += QStringLiteral("Game ID   : ") + shell::numberText(gameCount) + QStringLiteral("\n ");
  text += QStringLiteral("Game Name : Andar Bahar \n ");
  text += QStringLiteral("Draw Time :") + drawTime + QStringLiteral("\n ");
  text += QStringLiteral("Ticket Time : ") + betTime + QStringLiteral("\n ");
  text += QStringLiteral("Total Point : ") + shell::numberText(totalBet) + QStringLiteral("\n ");
  text += QStringLiteral("Item\tPoint\tItem\tPoint\n");
  const auto& rows = ab_positions();
  int printed = 0;
  for (int i = 0; i < playDetails.size() && i < rows.size(); ++i) {
    const std::optional<double> stake = shell::readNumber(playDetails.at(i));
    // Caught in print_ab_purchased_ticket_fn, where it costs the player the paper but not the bet.
    if (!stake) throw shell::ReplyError(QStringLiteral("play_details holds a stake that is not a number"));
    // Empty positions are not counted in printed, so the pairs on a line are formed from staked
    // positions only.
    if (*stake == 0) continue;
    text += QLatin1Char('\t') + rows[i].ticketName + QLatin1Char('\t') +
            shell::valueText(playDetails.at(i)).value_or(QString());
    // Two positions share a line, so the break follows every second one printed.
    if (++printed % 2 == 0) text += QLatin1Char('\n');
  }
  text += QLatin1Char('\n');
  // The heading takes 9 lines and the stakes one line per pair, rounded up: 3 stakes give 9 + 2 =
  // 11 lines. The cut drops the empty strings that the closing line breaks leave after the split.
  return text.split(QLatin1Char('\n')).mid(0, 9 + (printed + 1) / 2);
}

void AndarBahar::print_ab_purchased_ticket_fn(const shell::ServerReply& r, double gameCount) {
  // Read before the try block because the message at the end needs the id even when building the
  // ticket fails.
  const QString id = shell::ticketIdText(r.value(QStringLiteral("unique_id")));
  bool printed = false;
  try {
    const QJsonArray details = r.list(QStringLiteral("play_details"));
    // ab_ticketLines would quietly stop at the shorter of the two lists, so a reply without
    // exactly 24 stakes is refused here.
    if (details.size() != kAbPositions) throw shell::ReplyError(QStringLiteral("play_details is not the board"));
    const QStringList lines =
        ab_ticketLines(host_.state().agent_id, gameCount, details, r.text(QStringLiteral("draw_time")),
                       r.text(QStringLiteral("bet_time")), r.number(QStringLiteral("total_bet")));
    // With no print service, printed stays false and the player gets the same notice as for a
    // failed print.
    if (auto* service = host_.services().systemPrint) printed = service->print(printedTicket(lines, id));
  } catch (const shell::ReplyError& e) {
    platform::trace("ab", QStringLiteral("ticket not printed: %1").arg(QString::fromStdString(e.what())));
  }
  // The ticket stays bought either way; the player learns it has no paper.
  if (!printed) info(ticketNotPrinted(id));
}

void AndarBahar::ab_take_Clicked_fn() {
  auto field = control(QStringLiteral("ab_Claim_txt"));
  const QString id = field.text();
  if (id.isEmpty()) {
    info(QStringLiteral("Specify your ticket id"));
    return;
  }
  ClaimActions a;
  a.wonKey.clear();
  a.paid = [this](const QString&, double newBalance, const shell::ServerReply&) {
    info(QStringLiteral("Win Added Successfully"));
    shell::kit::markClaimResult(control(QStringLiteral("ab_info_txt")), shell::kit::ClaimResult::Paid);
    // The reply's figure replaces the balance and is not added to it. It has to be stored before
    // showTotals, which displays it.
    balance() = newBalance;
    showTotals();
  };
  a.refused = [this](const QString& msg) {
    info(msg);
    shell::kit::markClaimResult(control(QStringLiteral("ab_info_txt")), shell::kit::ClaimResult::Refused);
  };
  sendClaim(id, std::move(a));
  // Emptied as soon as the claim is sent, so another press without a new entry only gets the
  // prompt above.
  field.setText({});
}

}  // namespace games
