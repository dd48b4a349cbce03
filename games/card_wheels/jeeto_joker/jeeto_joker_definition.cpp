#include "games/card_wheels/jeeto_joker/jeeto_joker_definition.h"

#include "games/card_wheels/jeeto_joker/jeeto_joker.h"
#include "games/kernel/lobby_tile.h"
#include "shell/host/host.h"

namespace games {

namespace {

// The history: a list of draws, each with its number, time and bonus. The three lists are
// replaced whole, so nothing of an earlier visit shows as a recent draw.
shell::KeyBinding jokerHistoryKey(JokerGroup& g) {
  return [&g](const shell::ServerReply& reply) -> shell::Commit {
    const shell::DrawSlots past = shell::readDrawSlots(reply, QStringLiteral("history"));
    return [&g, past] {
      g.joker_history = past.draws;
      g.joker_history_time = past.times;
      g.joker_history_bonus = past.bonuses;
    };
  };
}

shell::LaunchRow launchRow(shell::Host& host) {
  auto& g = host.instance<JokerGroup>();
  shell::LaunchRow s = shell::groupRow<JokerFields>(g, g.jeetoJoker_timer);
  s.cycle = 120;
  s.elapsedKey = QStringLiteral("time");
  s.nextDraw = &host.state().next_draw_time2;
  s.cut = shell::DrawCut::HourMinuteSecond;
  s.keys = {shell::numberKey(QStringLiteral("win_position"), g.joker_win_position), jokerHistoryKey(g),
            shell::limitsKey(QStringLiteral("max_limit"), g.joker_maxValues),
            shell::numberKey(QStringLiteral("game_play"), g.joker_game_count)};
  return s;
}

}  // namespace

shell::GameDefinition jeetoJokerDefinition() {
  shell::GameDefinition d;
  d.prefix = QStringLiteral("joker");
  d.screen = screens::joker;
  d.title = QStringLiteral("Jeeto Joker");
  d.gameId = QStringLiteral("31");
  d.claimField = QStringLiteral("jokerClaim_txt");
  d.tile = iconTile(QStringLiteral("Tamba_Jeetojoker"), art::GameIcon::JeetoJoker, 0,
                    &shell::TerminalState::jokercard_active);
  d.launchRow = launchRow;
  d.install = installJeetoJoker;
  return d;
}

}  // namespace games
