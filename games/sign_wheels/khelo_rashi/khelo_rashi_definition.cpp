/*
 * Tells the shell how to list, launch and install the game. The definition carries the launch row
 * as a function, so the row is built per host and bound to that host's own KrGroup, the same group
 * the game reads.
 */
#include "games/sign_wheels/khelo_rashi/khelo_rashi_definition.h"

#include "games/sign_wheels/khelo_rashi/khelo_rashi.h"
#include "games/kernel/lobby_tile.h"
#include "shell/host/host.h"

namespace games {

namespace {

shell::LaunchRow launchRow(shell::Host& host) {
  auto& g = host.instance<KrGroup>();
  shell::LaunchRow s = shell::groupRow<KrFields>(g, g.kr_timer);
  s.cycle = 120;
  s.elapsedKey = QStringLiteral("time");
  // A pointer into the host's state, so the row must not outlive the host.
  s.nextDraw = &host.state().next_draw_time;
  // Each reply key is paired with its field; max_limit fills kr_maxValues, which setUp later hands
  // to the board as limits.
  s.keys = {shell::numberKey(QStringLiteral("win_position"), g.kr_win_position),
            shell::drawsKey(QStringLiteral("history"), g.kr_history),
            shell::drawTimesKey(QStringLiteral("history_time"), g.kr_history_time),
            shell::drawsKey(QStringLiteral("history_bonus"), g.kr_history_bonus),
            shell::limitsKey(QStringLiteral("max_limit"), g.kr_maxValues),
            shell::numberKey(QStringLiteral("game_play"), g.kr_game_count)};
  return s;
}

}  // namespace

shell::GameDefinition kheloRashiDefinition() {
  shell::GameDefinition d;
  d.prefix = QStringLiteral("kr");
  d.screen = screens::kr;
  d.title = QStringLiteral("Khelo Rashi");
  d.gameId = QStringLiteral("102");
  d.claimField = QStringLiteral("kr_Claim_txt");
  d.tile = iconTile(QStringLiteral("kheloRashi_icon"), art::GameIcon::KheloRashi, 3);
  d.launchRow = launchRow;
  d.install = installKheloRashi;
  return d;
}

}  // namespace games
