/*
 * Describes the game to the shell: its lobby tile, its claim field, and how a launch reply fills
 * the FortuneGroup that the game then reads. The launch row ties reply keys to fields of the
 * group, so the values are in place before the screen's set-up uses them.
 */
#include "games/number_wheels/fun_target/fun_target_definition.h"

#include "games/number_wheels/fun_target/fun_target.h"
#include "games/kernel/lobby_tile.h"
#include "shell/host/host.h"

namespace games {

namespace {

shell::LaunchRow launchRow(shell::Host& host) {
  auto& g = host.instance<FortuneGroup>();
  shell::LaunchRow s = shell::groupRow<FortuneFields>(g, g.fortuneTimer);
  s.cycle = 180;
  s.elapsedKey = QStringLiteral("fortune_time");
  // A pointer into the host's state, so the host must outlive the row.
  s.nextDraw = &host.state().next_draw_time;
  s.dropUnreadable = true;
  s.keys = {shell::numberKey(QStringLiteral("win_position"), g.fortune_win_position),
            shell::numberKey(QStringLiteral("last_bonus"), g.fortune_joker),
            shell::drawsKey(QStringLiteral("fortune_history"), g.fortune_history),
            shell::drawsKey(QStringLiteral("fortune_history_bonus"), g.fortune_history_bonus),
            shell::drawTimesKey(QStringLiteral("fortune_history_time"), g.fortune_history_time),
            shell::limitsKey(QStringLiteral("max_limit"), g.fortune_maxValues),
            shell::numberKey(QStringLiteral("game_play"), g.fortune_gamePlay)};
  return s;
}

}  // namespace

shell::GameDefinition funTargetDefinition() {
  shell::GameDefinition d;
  // Must equal the prefix in funTargetTable, under which the game is registered.
  d.prefix = QStringLiteral("fortune");
  d.screen = screens::fortune;
  d.title = QStringLiteral("Fun Target");
  d.gameId = QStringLiteral("118");
  d.claimField = QStringLiteral("fortune_claim_txt");
  d.tile = iconTile(QStringLiteral("funtarget_icon"), art::GameIcon::FunTarget, 0);
  // The function itself is stored, not a row, because building one needs a host and none is at
  // hand here.
  d.launchRow = launchRow;
  d.install = installFunTarget;
  return d;
}

}  // namespace games
