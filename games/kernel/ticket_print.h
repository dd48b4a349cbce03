#pragma once
// A game's printed ticket built from an accepted bet reply through the shell's ticket text:
// the game differs only in its code, its colon spacing and the label number of each position.
#include "shell/server/server_reply.h"
#include "shell/state/terminal_state.h"

#include <functional>

namespace games {

struct TicketLayout {
  QString gameCode;
  bool blankBeforeColon = false;
  bool emptyLineAfterTotal = false;
  std::function<int(int position)> labelNumber = [](int i) { return i; };
};

// Reads play_details, draw_time, bet_time and total_bet; throws ReplyError when one is missing.
QString ticketFromReply(const TicketLayout& layout, const shell::TerminalState& state, const shell::ServerReply& reply);

}  // namespace games
