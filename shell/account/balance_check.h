#pragma once
// The lobby's balance refresh: one credit request per visit.
namespace shell {

class Host;

// Sends the credit request; its reply, while the lobby is shown, takes the balance.
void balance_check(Host& host);

// The lobby shows the balance as plain number text.
void showLobbyBalance(Host& host);

}  // namespace shell
