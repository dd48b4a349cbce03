#include "app/install/terminal_install.h"

#include "app/install/agent_routing.h"
#include "shell/host/host.h"
#include "shell/startup/startup.h"

namespace app {

void installTerminal(shell::Host& host) {
  routeAgentsToGames(host);
  shell::installLogin(host);
}

}  // namespace app
