#include "games/sign_wheels/khelo_rashi/khelo_rashi_definition.h"

#include "art/game_icon.h"
#include "games/sign_wheels/khelo_rashi/khelo_rashi.h"
#include "shell/host/host.h"

namespace games {

KrGroup& krGroup(shell::Host& host) { return host.instance<KrGroup>(); }

void KrGroup::reset(platform::Scheduler& scheduler) {
  kr_timer.placeholder(scheduler);
  kr_time_left = kr_time_remaining = 0;
  kr_win_position = kr_game_count = kr_previous_total = kr_bonus = 0;
  kr_history.clear();
  kr_history_time.clear();
  kr_history_bonus.clear();
  kr_maxValues.clear();
}

namespace {

shell::LaunchRow launchRow(shell::Host& host) {
  auto& g = krGroup(host);
  shell::LaunchRow s;
  s.countdown = &g.kr_timer;
  s.resetGroup = [&g](platform::Scheduler& scheduler) { g.reset(scheduler); };
  s.cycle = 120;
  s.elapsedKey = QStringLiteral("time");
  s.nextDraw = &host.state().next_draw_time;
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
  d.tile.icon = QStringLiteral("kheloRashi_icon");
  d.tile.draw = [](QPainter& p, const QRectF& box) {
    art::drawGameIcon(p, box, {art::GameIcon::KheloRashi, false, true});
  };
  d.tile.place = 3;
  d.launchRow = launchRow;
  d.install = installKheloRashi;
  return d;
}

}  // namespace games
