#pragma once
namespace shell {
class Host;
}

namespace app {

// Scanned ticket ids go into the claim field of the game shown; print failures to its status line.
void routeAgentsToGames(shell::Host& host);

}  // namespace app
