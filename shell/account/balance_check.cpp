/*
 * The lobby's balance is refreshed from the server: balance_check sends a credit request, and its
 * reply handler stores the credit in the host's state before the text is redrawn from that state.
 */
#include "shell/account/balance_check.h"

#include "shell/host/host.h"
#include "shell/server/game_server.h"
#include "shell/server/shell_calls.h"
#include "shell/ticket/number_text.h"

namespace shell {

void showLobbyBalance(Host& host) {
  host.find(QStringLiteral("balance_txt")).setText(numberText(host.state().game_balance));
}

void balance_check(Host& host) {
  if (!host.services().server) return;
  Host* h = &host;
  GuardedHandlers handlers;
  handlers.screenShown = [h] { return h->isShown(screens::lobby); };
  handlers.reply = [h](const ServerReply& reply) {  // complete_roulette_balance_check
    const CreditReply credit = readCreditReply(reply);
    // A reply without ok changes neither the state nor the text.
    if (!credit.ok) return;
    h->state().game_balance = credit.credit;
    showLobbyBalance(*h);
  };
  handlers.unreadable = [] {};
  handlers.failure = [](const QString&) {};  // the balance keeps what the lobby showed
  host.services().server->send(creditRequest(), std::move(handlers));
}

}  // namespace shell
