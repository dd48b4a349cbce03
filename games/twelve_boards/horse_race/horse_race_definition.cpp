#include "games/twelve_boards/horse_race/horse_race_definition.h"

#include "art/game_icon.h"
#include "games/twelve_boards/horse_race/horse_race.h"
#include "shell/host/host.h"

namespace games {

HrsGroup& hrsGroup(shell::Host& host) { return host.instance<HrsGroup>(); }

void HrsGroup::reset(platform::Scheduler& scheduler) {
  hrs_gameTimer.placeholder(scheduler, 1000, 0);  // repeats without end, never started
  hrs_timeLeft = hrs_remTime = 0;
  hrs_win_position = hrs_game_count = 0;
  hrs_history.clear();
  hrs_historyBonus.clear();
  hrs_history_time.clear();
  hrs_maxValues.clear();
}

namespace {

shell::LaunchRow launchRow(shell::Host& host) {
  auto& g = hrsGroup(host);
  shell::LaunchRow s;
  s.countdown = &g.hrs_gameTimer;
  s.resetGroup = [&g](platform::Scheduler& scheduler) { g.reset(scheduler); };
  s.cycle = 120;
  s.elapsedKey = QStringLiteral("time");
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
  d.tile.icon = QStringLiteral("Tamba_Horse");
  d.tile.draw = [](QPainter& p, const QRectF& box) {
    art::drawGameIcon(p, box, {art::GameIcon::HorseRace, false, true});
  };
  d.tile.place = 1;
  d.launchRow = launchRow;
  d.install = installHorseRace;
  return d;
}

}  // namespace games
