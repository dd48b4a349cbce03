/*
 * Runs the install steps on one host in a fixed order: agent routing, game definitions, then
 * login, lobby and games.
 */
#include "app/install/terminal_install.h"

#include "app/install/agent_routing.h"
#include "games/all_games.h"
#include "shell/host/host.h"
#include "shell/launchers/game_definition.h"
#include "shell/lobby/lobby.h"
#include "shell/startup/startup.h"

namespace app {

void installTerminal(shell::Host& host) {
  routeAgentsToGames(host);
  games::defineAllGames(host);
  shell::installLogin(host);
  shell::installLobby(host);
  shell::installGames(host);
}

}  // namespace app
