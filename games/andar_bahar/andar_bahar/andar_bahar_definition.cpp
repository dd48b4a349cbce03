/*
 * Describes the game to the shell: andarBaharDefinition fills in the fixed facts and hands over
 * two functions, launchRow and installAndarBahar, and launchRow ties the keys of the server's
 * reply to the fields that hold them.
 */
#include "games/andar_bahar/andar_bahar/andar_bahar_definition.h"

#include "games/andar_bahar/andar_bahar/andar_bahar.h"
#include "games/kernel/lobby_tile.h"
#include "shell/host/host.h"

namespace games {

namespace {

// Binds to the host's own AbGroup and state, so values written through the row land where the
// running game reads them.
shell::LaunchRow launchRow(shell::Host& host) {
  auto& g = host.instance<AbGroup>();
  shell::LaunchRow s = shell::groupRow<AbFields>(g, g.ab_timer, 1000, 1);
  s.cycle = 0;  // the reply's game_time
  s.elapsedKey = QStringLiteral("ab_time");
  s.nextDraw = &host.state().next_draw_time;
  s.networkErrorShown = false;
  s.withPrinter = true;
  // takeRestart reads the history, draw number and next draw without parsing the reply itself, so
  // a key dropped here would leave it showing old values.
  s.keys = {shell::valuesKey(QStringLiteral("history_cards"), g.ab_history_val),
            shell::valuesKey(QStringLiteral("history_sides"), g.ab_sidehistory_val),
            shell::drawTimesKey(QStringLiteral("time_history"), g.ab_history_time),
            shell::drawsKey(QStringLiteral("history_bonus"), g.ab_history_bonus),
            shell::numberKey(QStringLiteral("game_time"), host.state().game_time),
            shell::numberKey(QStringLiteral("game_play"), host.state().game_count)};
  return s;
}

}  // namespace

shell::GameDefinition andarBaharDefinition() {
  shell::GameDefinition d;
  d.prefix = QStringLiteral("ab");
  d.screen = screens::ab;
  d.title = QStringLiteral("Andar Bahar");
  d.gameId = QStringLiteral("94");
  d.tile = iconTile(QStringLiteral("andarBahar_Icon"), art::GameIcon::AndarBahar, 4);
  // Passed as a function, not called: the row needs a Host, which this definition does not have.
  d.launchRow = launchRow;
  d.install = installAndarBahar;
  return d;
}

}  // namespace games
