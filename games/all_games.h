#pragma once
// Every game of the terminal: the one list a new game is added to.
#include "shell/launchers/game_definition.h"

#include <vector>

namespace shell {
class Host;
}

namespace games {

// The games' definitions, in the order the start-up resets them.
std::vector<shell::GameDefinition> allGames();

// Defines every game in `host`; before the lobby is installed.
void defineAllGames(shell::Host& host);

}  // namespace games
