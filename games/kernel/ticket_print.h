#pragma once
// A game's printed ticket built from an accepted bet reply through the shell's ticket text: the
// game differs in its code, its colon spacing, where the reply keeps the stakes, the order they
// print in, each position's label and, for some, sections under a letter.
#include "shell/server/server_reply.h"
#include "shell/state/terminal_state.h"

#include <functional>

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

// The status line's text for a bought ticket that did not print.
QString ticketNotPrinted(const QString& ticketId);

}  // namespace games
