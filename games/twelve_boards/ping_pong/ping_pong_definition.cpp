/*
 * Describes the game to the shell: a definition with its screen, title and tile, plus one function
 * that ties start-reply keys to the game's state and one that installs the screen.
 */
#include "games/twelve_boards/ping_pong/ping_pong_definition.h"

#include "games/twelve_boards/ping_pong/ping_pong.h"
#include "games/kernel/lobby_tile.h"
#include "shell/host/host.h"

namespace games {

namespace {

shell::LaunchRow launchRow(shell::Host& host) {
  auto& g = host.instance<PingpongGroup>();
  shell::LaunchRow s = shell::groupRow<PingpongFields>(g, g.pingpongTimer);
  s.cycle = 180;
  s.elapsedKey = QStringLiteral("fortune_time");
  // The row holds the address of the host's own field, so the host must outlive the row.
  s.nextDraw = &host.state().next_draw_time;
  s.dropUnreadable = true;
  s.blockedText = QStringLiteral("Please Contact Admin.");
  // The group fields bound here are the ones the screen's boardGroup later hands to the board.
  s.keys = {shell::numberKey(QStringLiteral("win_position"), g.pingpong_win_position),
            shell::drawsKey(QStringLiteral("fortune_history"), g.pingpong_history),
            shell::drawsKey(QStringLiteral("bonus_history"), g.pingpong_history_bonus),
            shell::drawTimesKey(QStringLiteral("time_history"), g.pingpong_history_time),
            shell::limitsKey(QStringLiteral("max_limit"), g.pingpong_maxValues),
            shell::numberKey(QStringLiteral("game_play"), host.state().game_count)};
  return s;
}

}  // namespace

shell::GameDefinition pingPongDefinition() {
  shell::GameDefinition d;
  d.prefix = QStringLiteral("pingpong");
  d.screen = screens::pingpong;
  d.title = QStringLiteral("Ping Pong");
  d.gameId = QStringLiteral("205");
  // The same control name as claimField in pingPongTable; keep them equal.
  d.claimField = QStringLiteral("pingpong_claim_txt");
  d.tile = iconTile(QStringLiteral("pingPong_btn"), art::GameIcon::PingPong, 2);
  // Stored, not called, so building a definition needs no host.
  d.launchRow = launchRow;
  d.install = installPingPong;
  return d;
}

}  // namespace games
