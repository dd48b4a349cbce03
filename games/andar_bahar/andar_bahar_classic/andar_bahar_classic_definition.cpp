#include "games/andar_bahar/andar_bahar_classic/andar_bahar_classic_definition.h"

#include "art/game_icon.h"
#include "games/andar_bahar/andar_bahar_classic/andar_bahar_classic.h"
#include "shell/host/host.h"

namespace games {

AbcGroup& abcGroup(shell::Host& host) { return host.instance<AbcGroup>(); }

shell::GameDefinition andarBaharClassicDefinition() {
  shell::GameDefinition d;
  d.prefix = QStringLiteral("abc");
  d.screen = screens::abc;
  d.title = QStringLiteral("Andar Bahar Classic");
  d.tile.icon = QStringLiteral("AB_Prime_icon");
  d.tile.draw = [](QPainter& p, const QRectF& box) {
    art::drawGameIcon(p, box, {art::GameIcon::AndarBaharClassic, false, true});
  };
  d.tile.place = 5;
  d.lobbyVisit = [](shell::Host& host) {
    auto& g = abcGroup(host);
    g.server_value_recieved = false;
    g.socket_value_recieved = false;
  };
  d.install = installAndarBaharClassic;
  return d;
}

}  // namespace games
