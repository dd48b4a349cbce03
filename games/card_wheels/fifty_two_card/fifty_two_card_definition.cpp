/*
 * Describes 52 Card to the shell and ties the start reply to the game's state. The definition
 * carries two functions for the shell to call with a host: one binds reply keys to fields of the
 * host's Card52Group, the other installs the game. The game's table takes its pointers from that
 * same group type, so launcher and game meet in those fields.
 */
#include "games/card_wheels/fifty_two_card/fifty_two_card_definition.h"

#include "games/card_wheels/fifty_two_card/fifty_two_card.h"
#include "games/kernel/lobby_tile.h"
#include "shell/host/host.h"

namespace games {

namespace {

shell::LaunchRow launchRow(shell::Host& host) {
  auto& g = host.instance<Card52Group>();
  // The row covers the plain fields of the base struct; the countdown is handed over separately
  // because it belongs only to the derived group.
  shell::LaunchRow s = shell::groupRow<Card52Fields>(g, g.card52_timer);
  s.cycle = 180;
  s.elapsedKey = QStringLiteral("time");
  s.nextDraw = &host.state().next_draw_time3;
  s.cut = shell::DrawCut::HourMinuteSecond;
  s.dropUnreadable = true;
  // Draws, times and bonuses arrive under three separate keys, and their entries belong together
  // by index. The previous total and the multiplier have no key in this list.
  s.keys = {shell::numberKey(QStringLiteral("win_position"), g.card52_win_position),
            shell::drawsKey(QStringLiteral("history"), g.card52_history),
            shell::drawTimesKey(QStringLiteral("times"), g.card52_history_time),
            shell::drawsKey(QStringLiteral("history_bonus"), g.card52_history_bonus),
            shell::limitsKey(QStringLiteral("max_limit"), g.card52_maxValues),
            shell::numberKey(QStringLiteral("game_play"), g.card52_game_count)};
  return s;
}

}  // namespace

shell::GameDefinition fiftyTwoCardDefinition() {
  shell::GameDefinition d;
  d.prefix = QStringLiteral("card52");
  d.screen = screens::card52;
  d.title = QStringLiteral("52 Card");
  d.gameId = QStringLiteral("68");
  // Repeats the control name in the table's names.claimField; the two must stay equal, as must the
  // prefix.
  d.claimField = QStringLiteral("card52Claim_txt");
  d.tile = iconTile(QStringLiteral("Tamba_fiftytwoCard"), art::GameIcon::FiftyTwoCard, 2,
                    &shell::TerminalState::fiftytwo_active);
  d.launchRow = launchRow;
  d.install = installFiftyTwoCard;
  return d;
}

}  // namespace games
