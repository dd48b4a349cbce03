/*
 * Collects the definition each game builds for itself into one list and registers them with the
 * host in that order.
 */
#include "games/all_games.h"

#include "games/andar_bahar/andar_bahar/andar_bahar_definition.h"
#include "games/andar_bahar/andar_bahar_classic/andar_bahar_classic_definition.h"
#include "games/card_wheels/fifty_two_card/fifty_two_card_definition.h"
#include "games/card_wheels/jeeto_joker/jeeto_joker_definition.h"
#include "games/sign_wheels/khelo_rashi/khelo_rashi_definition.h"
#include "games/card_wheels/sixteen_card/sixteen_card_definition.h"
#include "games/number_wheels/double_chance/double_chance_definition.h"
#include "games/number_wheels/fun_target/fun_target_definition.h"
#include "games/twelve_boards/horse_race/horse_race_definition.h"
#include "games/twelve_boards/ping_pong/ping_pong_definition.h"
#include "games/twelve_boards/titli_sorat/titli_sorat_definition.h"

namespace games {

// Builds the definitions anew on each call, so a caller owns its list and may change or empty it.
std::vector<shell::GameDefinition> allGames() {
  return {funTargetDefinition(),    jeetoJokerDefinition(), doubleChanceDefinition(),     sixteenCardDefinition(),
          fiftyTwoCardDefinition(), titliSoratDefinition(), horseRaceDefinition(),        pingPongDefinition(),
          kheloRashiDefinition(),   andarBaharDefinition(), andarBaharClassicDefinition()};
}

// The list is a temporary that lives until the loop ends, so each definition can be moved out of
// it.
void defineAllGames(shell::Host& host) {
  for (auto& g : allGames()) shell::defineGame(host, std::move(g));
}

}  // namespace games
