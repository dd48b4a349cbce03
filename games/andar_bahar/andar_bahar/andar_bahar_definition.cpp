#include "games/andar_bahar/andar_bahar/andar_bahar_definition.h"

#include "art/game_icon.h"
#include "games/andar_bahar/andar_bahar/andar_bahar.h"
#include "shell/host/host.h"

namespace games {

AbGroup& abGroup(shell::Host& host) { return host.instance<AbGroup>(); }

void AbGroup::reset(platform::Scheduler& scheduler) {
  ab_timer.placeholder(scheduler, 1000, 1);
  ab_time_left = ab_time_remaining = 0;
  ab_history_val = QJsonArray();
  ab_sidehistory_val = QJsonArray();
  ab_history_time.clear();
  ab_history_bonus.clear();
}

namespace {

shell::LaunchRow launchRow(shell::Host& host) {
  auto& g = abGroup(host);
  shell::LaunchRow s;
  s.countdown = &g.ab_timer;
  s.resetGroup = [&g](platform::Scheduler& scheduler) { g.reset(scheduler); };
  s.cycle = 0;  // the reply's game_time
  s.elapsedKey = QStringLiteral("ab_time");
  s.nextDraw = &host.state().next_draw_time;
  s.networkErrorShown = false;
  s.withPrinter = true;
  s.keys = {shell::valuesKey(QStringLiteral("history_cards"), g.ab_history_val),
            shell::valuesKey(QStringLiteral("history_sides"), g.ab_sidehistory_val),
            shell::drawTimesKey(QStringLiteral("time_history"), g.ab_history_time),
            shell::drawsKey(QStringLiteral("history_bonus"), g.ab_history_bonus),
            shell::numberKey(QStringLiteral("game_time"), host.state().game_time),
            shell::numberKey(QStringLiteral("game_play"), host.state().game_count)};
  return s;
}

}  // namespace

shell::GameDefinition andarBaharDefinition() {
  shell::GameDefinition d;
  d.prefix = QStringLiteral("ab");
  d.screen = screens::ab;
  d.title = QStringLiteral("Andar Bahar");
  d.gameId = QStringLiteral("94");
  d.tile.icon = QStringLiteral("andarBahar_Icon");
  d.tile.draw = [](QPainter& p, const QRectF& box) {
    art::drawGameIcon(p, box, {art::GameIcon::AndarBahar, false, true});
  };
  d.tile.place = 4;
  d.launchRow = launchRow;
  d.install = installAndarBahar;
  return d;
}

}  // namespace games
