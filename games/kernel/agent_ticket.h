#pragma once
// A game's ticket printed by the print agent, built from an accepted bet reply through the
// shell's ticket text: the game differs in its code, its colon spacing, where the reply keeps the
// stakes, the order they print in, each position's label and, for some, sections under a letter.
#include "shell/server/server_reply.h"
#include "shell/state/terminal_state.h"

#include <functional>

namespace shell {
class Host;
}  // namespace shell

namespace games {

struct TicketSectionLayout {
  QString letter;                           // heading of the section's rows
  QString detailsKey;                       // the reply's list of this section's stakes
  QList<int> order;                         // indices of the list in print order; empty: as listed
  std::function<QString(int index)> label;  // empty: the table's label
};

struct TicketLayout {
  QString gameCode;
  bool blankBeforeColon = false;
  bool emptyLineAfterTotal = false;
  QString detailsKey = QStringLiteral("play_details");
  QList<int> printOrder;  // indices of the details list in print order; empty: as listed
  // The Roman-numeral label number of position i; `label` set replaces it with a text.
  std::function<int(int position)> labelNumber = [](int i) { return i; };
  std::function<QString(int position)> label;
  QList<TicketSectionLayout> sections;  // not empty: a sectioned ticket, detailsKey unused
};

// Reads the details, draw_time, bet_time and total_bet; throws ReplyError when one is missing.
QString ticketFromReply(const TicketLayout& layout, const shell::TerminalState& state, const shell::ServerReply& reply);

enum class TicketPrint {
  Sent,     // to the print agent, whose outcome comes later
  NoAgent,  // there is no print agent
  NotBuilt  // the reply holds no ticket to build
};

// Builds the ticket from an accepted bet reply and sends it to the print agent under `ticketId`.
// Either way the ticket stays bought; a game tells the player where it has no paper.
TicketPrint printTicketFromReply(shell::Host& host, const TicketLayout& layout, const shell::ServerReply& reply,
                                 const QString& ticketId);

// The status line's text for a bought ticket that did not print.
QString ticketNotPrinted(const QString& ticketId);

}  // namespace games
