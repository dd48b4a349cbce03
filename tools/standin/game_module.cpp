/*
 * Collects the game factories in a function-local static, so registrations made during static
 * initialisation find the list built, whatever file runs first.
 */
#include "tools/standin/game_module.h"

namespace standin {

namespace {

QList<GameFactory>& registry() {
  static QList<GameFactory> games;
  return games;
}

}  // namespace

const QList<GameFactory>& registeredGames() { return registry(); }

GameRegistration::GameRegistration(GameFactory factory) { registry().append(std::move(factory)); }

}  // namespace standin
