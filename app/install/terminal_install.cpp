#include "app/install/terminal_install.h"

#include "shell/host/host.h"

namespace app {

void installTerminal(shell::Host& host) {
  (void)host;
}

}  // namespace app
