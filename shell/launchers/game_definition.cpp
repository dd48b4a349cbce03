/*
 * Keeps one list of game definitions per host, stored as a host instance, which the icon lookup
 * and installGames walk in order of first definition.
 */
#include "shell/launchers/game_definition.h"

#include "shell/host/host.h"

namespace shell {

namespace {

struct Definitions {
  std::vector<GameDefinition> games;
};

}  // namespace

void defineGame(Host& host, GameDefinition definition) {
  // Must come before the moves below, which take the strings out of the definition.
  host.nameScreen(definition.screen, definition.title);
  auto& games = host.instance<Definitions>().games;
  for (auto& g : games)
    if (g.prefix == definition.prefix) {
      g = std::move(definition);
      return;
    }
  games.push_back(std::move(definition));
}

const std::vector<GameDefinition>& gameDefinitions(Host& host) { return host.instance<Definitions>().games; }

const GameDefinition* definitionByIcon(Host& host, const QString& icon) {
  for (const auto& g : gameDefinitions(host))
    if (g.tile.icon == icon) return &g;
  return nullptr;
}

void installGames(Host& host) {
  // An install must not define a new game: growing the vector would invalidate this loop.
  for (const auto& g : gameDefinitions(host))
    if (g.install) g.install(host);
}

}  // namespace shell
