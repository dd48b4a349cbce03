/*
 * Builds the definition the shell knows the game by, and the launch row that ties keys of the
 * start reply to fields of the game's state group.
 */
#include "games/twelve_boards/horse_race/horse_race_definition.h"

#include "games/twelve_boards/horse_race/horse_race.h"
#include "games/kernel/lobby_tile.h"
#include "shell/host/host.h"

namespace games {

namespace {

shell::LaunchRow launchRow(shell::Host& host) {
  // Bound by reference, so the keys below name the host's own group and not a local copy that dies
  // on return.
  auto& g = host.instance<HrsGroup>();
  shell::LaunchRow s = shell::groupRow<HrsFields>(g, g.hrs_gameTimer, 1000, 0);  // repeats without end, never started
  s.cycle = 120;
  s.elapsedKey = QStringLiteral("time");
  // A pointer into the host's state, which therefore has to outlive the row.
  s.nextDraw = &host.state().next_draw_time;
  s.cut = shell::DrawCut::Whole;
  s.nextDrawRequired = false;
  s.keys = {shell::numberKey(QStringLiteral("win_position"), g.hrs_win_position),
            shell::drawsKey(QStringLiteral("history"), g.hrs_history),
            shell::drawsKey(QStringLiteral("history_bonus"), g.hrs_historyBonus),
            shell::drawTimesKey(QStringLiteral("history_time"), g.hrs_history_time),
            shell::limitsKey(QStringLiteral("max_limit"), g.hrs_maxValues),
            shell::numberKey(QStringLiteral("game_play"), g.hrs_game_count)};
  return s;
}

}  // namespace

shell::GameDefinition horseRaceDefinition() {
  shell::GameDefinition d;
  d.prefix = QStringLiteral("hrs");
  d.screen = screens::hrs;
  d.title = QStringLiteral("Horse Race");
  d.gameId = QStringLiteral("69");
  d.claimField = QStringLiteral("hrseClaim_txt");
  d.tile = iconTile(QStringLiteral("Tamba_Horse"), art::GameIcon::HorseRace, 1);
  // Stores the function, not a row: building one needs a host, and none is at hand here.
  d.launchRow = launchRow;
  d.install = installHorseRace;
  return d;
}

}  // namespace games
