#pragma once
// Puts every screen and game of the terminal into a host: the one list of what the terminal
// holds, shared by the application and the test terminal.
namespace shell {
class Host;
}

namespace app {

void installTerminal(shell::Host& host);

}  // namespace app
