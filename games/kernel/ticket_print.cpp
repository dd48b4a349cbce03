/*
 * Turns an accepted bet's reply into the printed ticket's text, leaving out positions without a
 * stake.
 */
#include "games/kernel/ticket_print.h"

#include "shell/ticket/tally.h"
#include "shell/ticket/ticket_text.h"

namespace games {

QString ticketFromReply(const TicketLayout& layout, const shell::TerminalState& state,
                        const shell::ServerReply& reply) {
  const QJsonArray details = reply.list(QStringLiteral("play_details"));
  // The terminal's own labels win; the tally's set serves only when it has none.
  const QStringList labels = state.idPositions.isEmpty() ? shell::tallyLabels() : state.idPositions;
  QList<shell::TicketStake> stakes;
  for (int i = 0; i < details.size(); ++i) {
    // Skipping an entry does not renumber the rest: with only entries 1 and 3 staked, the rows
    // take labelNumber(1) and labelNumber(3).
    if (shell::stakeIsEmpty(details.at(i))) continue;
    stakes.append({shell::toRoman(layout.labelNumber(i), labels), details.at(i)});
  }
  shell::TicketFrame frame;
  frame.printName = state.printName;
  frame.gameCode = layout.gameCode;
  frame.drawTime = reply.text(QStringLiteral("draw_time"));
  frame.ticketTime = reply.text(QStringLiteral("bet_time"));
  frame.total = reply.number(QStringLiteral("total_bet"));
  frame.blankBeforeColon = layout.blankBeforeColon;
  frame.emptyLineAfterTotal = layout.emptyLineAfterTotal;
  return shell::ticketText(frame, stakes);
}

}  // namespace games
