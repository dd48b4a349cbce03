/*
 * Describes the game to the shell: its names and lobby tile, what to reset on a lobby visit and
 * how to install its screen.
 */
#include "games/andar_bahar/andar_bahar_classic/andar_bahar_classic_definition.h"

#include "games/andar_bahar/andar_bahar_classic/andar_bahar_classic.h"
#include "games/kernel/lobby_tile.h"
#include "shell/host/host.h"

namespace games {

shell::GameDefinition andarBaharClassicDefinition() {
  shell::GameDefinition d;
  d.prefix = QStringLiteral("abc");
  d.screen = screens::abc;
  d.title = QStringLiteral("Andar Bahar Classic");
  d.tile = iconTile(QStringLiteral("AB_Prime_icon"), art::GameIcon::AndarBaharClassic, 5);
  d.lobbyVisit = [](shell::Host& host) {
    // These are the host's shared flags, separate from the fields of the same names in
    // ClassicState, which setUp resets.
    auto& g = host.instance<AbcGroup>();
    g.server_value_recieved = false;
    g.socket_value_recieved = false;
  };
  d.install = installAndarBaharClassic;
  return d;
}

}  // namespace games
