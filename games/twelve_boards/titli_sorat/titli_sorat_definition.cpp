/*
 * Describes the game to the shell: the launcher row says which state fields are filled under which
 * reply keys, and the definition joins that row to the screen, the lobby tile and the install
 * function.
 */
#include "games/twelve_boards/titli_sorat/titli_sorat_definition.h"

#include "games/twelve_boards/titli_sorat/titli_sorat.h"
#include "games/kernel/lobby_tile.h"
#include "shell/host/host.h"

namespace games {

namespace {

shell::LaunchRow launchRow(shell::Host& host) {
  auto& g = host.instance<LjGroup>();
  shell::LaunchRow s = shell::groupRow<LjFields>(g, g.LJTimer);
  s.cycle = 120;
  s.elapsedKey = QStringLiteral("time");
  // The row keeps a pointer into the host's state, so it must not be used after the host is gone.
  s.nextDraw = &host.state().next_draw_time;
  s.cut = shell::DrawCut::HourMinuteSecond;
  s.keys = {shell::numberKey(QStringLiteral("win_position"), g.LJ_win_position),
            shell::drawsKey(QStringLiteral("history"), g.LJ_history),
            shell::drawTimesKey(QStringLiteral("fortune_history_time"), g.LJ_history_time),
            shell::drawsKey(QStringLiteral("fortune_history_bonus"), g.LJ_history_bonus),
            shell::limitsKey(QStringLiteral("max_limit"), g.LJ_maxValues),
            shell::numberKey(QStringLiteral("game_play"), host.state().game_count)};
  return s;
}

}  // namespace

shell::GameDefinition titliSoratDefinition() {
  shell::GameDefinition d;
  d.prefix = QStringLiteral("LJ");
  d.screen = screens::lj;
  d.title = QStringLiteral("Titli Sorat");
  d.gameId = QStringLiteral("100");
  d.claimField = QStringLiteral("claim_txt");
  d.tile = iconTile(QStringLiteral("Tamba_Sorat"), art::GameIcon::TitliSorat, 4, &shell::TerminalState::sorat_active);
  // The function is stored and not called: a row can be built only once there is a host to bind
  // its fields to.
  d.launchRow = launchRow;
  d.install = installTitliSorat;
  return d;
}

}  // namespace games
