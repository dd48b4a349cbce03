/*
 * Turns an accepted bet reply into ticket text and passes it to the print agent. The reply's
 * stakes are filtered, ordered and labelled as the layout says, then framed with the draw time,
 * bet time and total. A layout with sections reads one list per section instead of the single
 * list. The board and the balance are not touched here, so a ticket that could not be built or
 * sent shows only in the returned outcome.
 */
#include "games/kernel/agent_ticket.h"

#include "platform/trace/trace.h"
#include "shell/host/host.h"
#include "shell/server/print_agent_link.h"
#include "shell/ticket/tally.h"
#include "shell/ticket/ticket_text.h"

namespace games {

namespace {

// An index is both the place in the reply's list and the argument of the label, so a label follows
// its stake whatever the print order. With order {2, 0} and an empty stake at 0, only entry 2
// prints, under label(2). A non-empty order also selects: an index it leaves out does not print.
QList<shell::TicketStake> stakesOf(const QJsonArray& details, const QList<int>& order,
                                   const std::function<QString(int)>& label) {
  QList<int> indices = order;
  if (indices.isEmpty())
    for (int i = 0; i < details.size(); ++i) indices << i;
  QList<shell::TicketStake> stakes;
  for (int i : indices) {
    if (i < 0 || i >= details.size() || shell::stakeIsEmpty(details.at(i))) continue;
    stakes.append({label(i), details.at(i)});
  }
  return stakes;
}

}  // namespace

QString ticketFromReply(const TicketLayout& layout, const shell::TerminalState& state,
                        const shell::ServerReply& reply) {
  const QStringList labels = state.idPositions.isEmpty() ? shell::tallyLabels() : state.idPositions;
  // The layout is captured by reference, which holds because the function is used only within this
  // call.
  const std::function<QString(int)> tableLabel =
      layout.label ? layout.label : [&layout, labels](int i) { return shell::toRoman(layout.labelNumber(i), labels); };
  shell::TicketFrame frame;
  frame.printName = state.printName;
  frame.gameCode = layout.gameCode;
  frame.blankBeforeColon = layout.blankBeforeColon;
  frame.emptyLineAfterTotal = layout.emptyLineAfterTotal;
  if (layout.sections.isEmpty()) {
    const auto stakes = stakesOf(reply.list(layout.detailsKey), layout.printOrder, tableLabel);
    frame.drawTime = reply.text(QStringLiteral("draw_time"));
    frame.ticketTime = reply.text(QStringLiteral("bet_time"));
    frame.total = reply.number(QStringLiteral("total_bet"));
    return shell::ticketText(frame, stakes);
  }
  QList<shell::TicketSection> sections;
  for (const auto& s : layout.sections)
    sections.append({s.letter, stakesOf(reply.list(s.detailsKey), s.order, s.label ? s.label : tableLabel)});
  frame.drawTime = reply.text(QStringLiteral("draw_time"));
  frame.ticketTime = reply.text(QStringLiteral("bet_time"));
  frame.total = reply.number(QStringLiteral("total_bet"));
  return shell::ticketText(frame, sections);
}

TicketPrint printTicketFromReply(shell::Host& host, const TicketLayout& layout, const shell::ServerReply& reply,
                                 const QString& ticketId) {
  QString text;
  // Built before the printer is looked up, so a reply without a ticket gives NotBuilt even where
  // there is no print agent.
  try {
    text = ticketFromReply(layout, host.state(), reply);
  } catch (const shell::ReplyError& e) {
    platform::trace("print", QString::fromUtf8(e.what()));
    return TicketPrint::NotBuilt;
  }
  auto* printer = host.services().printer;
  if (!printer) return TicketPrint::NoAgent;
  printer->sendToPrinter(text, ticketId);
  return TicketPrint::Sent;
}

QString ticketNotPrinted(const QString& ticketId) { return shell::ticketNotPrintedText(ticketId); }

}  // namespace games
