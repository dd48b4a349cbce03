/*
 * Builds the records through which the shell launches and installs this game. The definition
 * carries the names, the tile and two functions that take a host; the first of them makes the
 * launch row, which ties start reply keys to fields of the game's state group.
 */
#include "games/card_wheels/sixteen_card/sixteen_card_definition.h"

#include "games/card_wheels/sixteen_card/sixteen_card.h"
#include "games/kernel/lobby_tile.h"
#include "shell/host/host.h"

namespace games {

namespace {

shell::LaunchRow launchRow(shell::Host& host) {
  auto& g = host.instance<AceGroup>();
  shell::LaunchRow s = shell::groupRow<AceFields>(g, g.jeetoace_timer);
  s.cycle = 180;
  s.elapsedKey = QStringLiteral("time");
  // A pointer to the terminal's own field, the same one the table's group function hands to the
  // wheel.
  s.nextDraw = &host.state().next_draw_time3;
  s.cut = shell::DrawCut::HourMinuteSecond;
  // Each entry pairs a reply key with its group field. Fields not listed, such as
  // ace_previous_total, get no value through these keys.
  s.keys = {shell::numberKey(QStringLiteral("win_position"), g.ace_win_position),
            shell::drawsKey(QStringLiteral("history"), g.ace_history),
            shell::drawsKey(QStringLiteral("history_bonus"), g.ace_history_bonus),
            shell::drawTimesKey(QStringLiteral("history_time"), g.ace_history_time),
            shell::limitsKey(QStringLiteral("max_limit"), g.ace_maxValues),
            shell::numberKey(QStringLiteral("game_play"), g.ace_game_count)};
  return s;
}

}  // namespace

shell::GameDefinition sixteenCardDefinition() {
  shell::GameDefinition d;
  d.prefix = QStringLiteral("ace");
  d.screen = screens::ace;
  d.title = QStringLiteral("16 Card");
  d.gameId = QStringLiteral("67");
  d.claimField = QStringLiteral("aceClaim_txt");
  d.tile = iconTile(QStringLiteral("Tamba_sixteenCard"), art::GameIcon::SixteenCard, 1,
                    &shell::TerminalState::sixteen_active);
  d.launchRow = launchRow;
  d.install = installSixteenCard;
  return d;
}

}  // namespace games
