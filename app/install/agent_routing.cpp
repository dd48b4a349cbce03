/*
 * Points the scanner and printer agents at whichever game is on screen. The handlers hold the host
 * by reference and look the game up as a code or print outcome arrives, so one registration serves
 * later screens too; the host must still exist whenever a handler runs.
 */
#include "app/install/agent_routing.h"

#include "platform/trace/trace.h"
#include "shell/host/host.h"
#include "shell/server/print_agent_link.h"
#include "shell/server/scanner_agent_link.h"

namespace app {

void routeAgentsToGames(shell::Host& host) {
  if (auto* scanner = host.services().scanner) {
    scanner->setCodeHandler([&host](const QString& code) {
      const shell::GameEntry* game = host.gameOf(host.shown());
      if (!game || game->claimField.isEmpty()) return;  // no claim field on this screen
      host.find(game->claimField).setText(code);
    });
  }
  if (auto* printer = host.services().printer) {
    printer->setOutcomeHandler([&host](const shell::PrintOutcome& outcome) {
      const shell::GameEntry* game = host.gameOf(host.shown());
      if (!outcome.failed()) {
        if (game && game->showPrintReply) game->showPrintReply(outcome.text);
        return;
      }
      // Without a game that takes errors, the failure goes to the trace.
      if (game && game->showPrintError)
        game->showPrintError(shell::ticketNotPrintedText(outcome.ticketId, outcome.text));
      else
        platform::trace("print", QStringLiteral("ticket not printed: %1").arg(outcome.text));
    });
  }
}

}  // namespace app
