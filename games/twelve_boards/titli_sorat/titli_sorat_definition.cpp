#include "games/twelve_boards/titli_sorat/titli_sorat_definition.h"

#include "art/game_icon.h"
#include "games/twelve_boards/titli_sorat/titli_sorat.h"
#include "shell/host/host.h"

namespace games {

LjGroup& ljGroup(shell::Host& host) { return host.instance<LjGroup>(); }

void LjGroup::reset(platform::Scheduler& scheduler) {
  LJTimer.placeholder(scheduler);
  LJ_time_left = LJ_time_remaining = 0;
  LJ_win_position = 0;
  LJ_history.clear();
  LJ_history_time.clear();
  LJ_history_bonus.clear();
  LJ_maxValues.clear();
  LJ_coinValue = 1;
  LJ_bonus = 1;
}

namespace {

shell::LaunchRow launchRow(shell::Host& host) {
  auto& g = ljGroup(host);
  shell::LaunchRow s;
  s.countdown = &g.LJTimer;
  s.resetGroup = [&g](platform::Scheduler& scheduler) { g.reset(scheduler); };
  s.cycle = 120;
  s.elapsedKey = QStringLiteral("time");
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
  d.tile.icon = QStringLiteral("Tamba_Sorat");
  d.tile.draw = [](QPainter& p, const QRectF& box) {
    art::drawGameIcon(p, box, {art::GameIcon::TitliSorat, false, true});
  };
  d.tile.place = 4;
  d.tile.switchedBy = &shell::TerminalState::sorat_active;
  d.launchRow = launchRow;
  d.install = installTitliSorat;
  return d;
}

}  // namespace games
