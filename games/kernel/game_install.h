#pragma once
// Registering a timed game with the host: the launcher row's entry, with the game's own reset
// after the group's and its status line for print outcomes, and its screen.
#include "platform/display/stage.h"
#include "shell/host/host.h"
#include "shell/launchers/launchers.h"

#include <memory>

namespace games {

// `Game` offers resetState(), setUp() and, where its tickets go through the print agent,
// showPrintError(text); a game that prints through the system print service itself has none, and
// the agent's outcomes are not routed to it. `printReplies`: the print agent's reply to a printed
// ticket shows in the status line too.
template <class Game>
void registerTimedGame(shell::Host& host, const QString& prefix, const QString& screen, std::shared_ptr<Game> game,
                       platform::Design design, bool printReplies = false) {
  shell::GameEntry e = shell::tableEntry(host, prefix);
  auto resetGroup = e.resetState;
  e.resetState = [resetGroup, game] {
    if (resetGroup) resetGroup();
    game->resetState();
  };
  if constexpr (requires { game->showPrintError(QString()); }) {
    e.showPrintError = [game](const QString& error) { game->showPrintError(error); };
    if (printReplies) e.showPrintReply = [game](const QString& reply) { game->showPrintError(reply); };
  }
  host.registerGame(std::move(e));
  host.addScreen(screen, std::move(design), [game] { game->setUp(); });
}

}  // namespace games
