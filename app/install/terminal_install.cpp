#include "app/install/terminal_install.h"

#include "app/install/agent_routing.h"
#include "games/andar_bahar/andar_bahar/andar_bahar.h"
#include "games/andar_bahar/andar_bahar_classic/andar_bahar_classic.h"
#include "games/card_wheels/fifty_two_card/fifty_two_card.h"
#include "games/card_wheels/jeeto_joker/jeeto_joker.h"
#include "games/card_wheels/sixteen_card/sixteen_card.h"
#include "games/number_wheels/double_chance/double_chance.h"
#include "games/sign_wheels/khelo_rashi/khelo_rashi.h"
#include "games/number_wheels/fun_target/fun_target.h"
#include "games/twelve_boards/horse_race/horse_race.h"
#include "games/twelve_boards/ping_pong/ping_pong.h"
#include "games/twelve_boards/titli_sorat/titli_sorat.h"
#include "shell/host/host.h"
#include "shell/lobby/lobby.h"
#include "shell/startup/startup.h"

namespace app {

void installTerminal(shell::Host& host) {
  routeAgentsToGames(host);
  shell::installLogin(host);
  shell::installLobby(host);
  games::installFunTarget(host);
  games::installTitliSorat(host);
  games::installPingPong(host);
  games::installHorseRace(host);
  games::installJeetoJoker(host);
  games::installSixteenCard(host);
  games::installFiftyTwoCard(host);
  games::installDoubleChance(host);
  games::installAndarBahar(host);
  games::installAndarBaharClassic(host);
  games::installKheloRashi(host);
}

}  // namespace app
