#include "games/twelve_boards/ping_pong/ping_pong_definition.h"

#include "art/game_icon.h"
#include "games/twelve_boards/ping_pong/ping_pong.h"
#include "shell/host/host.h"

namespace games {

PingpongGroup& pingpongGroup(shell::Host& host) { return host.instance<PingpongGroup>(); }

void PingpongGroup::reset(platform::Scheduler& scheduler) {
  pingpongTimer.placeholder(scheduler);
  pingpong_time_left = pingpong_time_remaining = 0;
  pingpong_win_position = 0;
  pingpong_history.clear();
  pingpong_history_bonus.clear();
  pingpong_history_time.clear();
  pingpong_maxValues.clear();
}

namespace {

shell::LaunchRow launchRow(shell::Host& host) {
  auto& g = pingpongGroup(host);
  shell::LaunchRow s;
  s.countdown = &g.pingpongTimer;
  s.resetGroup = [&g](platform::Scheduler& scheduler) { g.reset(scheduler); };
  s.cycle = 180;
  s.elapsedKey = QStringLiteral("fortune_time");
  s.nextDraw = &host.state().next_draw_time;
  s.dropUnreadable = true;
  s.blockedText = QStringLiteral("Please Contact Admin.");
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
  d.claimField = QStringLiteral("pingpong_claim_txt");
  d.tile.icon = QStringLiteral("pingPong_btn");
  d.tile.draw = [](QPainter& p, const QRectF& box) {
    art::drawGameIcon(p, box, {art::GameIcon::PingPong, false, true});
  };
  d.tile.place = 2;
  d.launchRow = launchRow;
  d.install = installPingPong;
  return d;
}

}  // namespace games
