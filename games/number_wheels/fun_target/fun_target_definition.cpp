#include "games/number_wheels/fun_target/fun_target_definition.h"

#include "art/game_icon.h"
#include "games/number_wheels/fun_target/fun_target.h"
#include "shell/host/host.h"

namespace games {

FortuneGroup& fortuneGroup(shell::Host& host) { return host.instance<FortuneGroup>(); }

void FortuneGroup::reset(platform::Scheduler& scheduler) {
  fortuneTimer.placeholder(scheduler);
  fortune_time_left = fortune_time_remaining = 0;
  fortune_win_position = 0;
  fortune_joker = 1;
  fortune_history.clear();
  fortune_history_time.clear();
  fortune_history_bonus.clear();
  fortune_maxValues.clear();
  fortune_gamePlay = 0;
  fortune_coinValue = 1;
  fortune_totalBet = fortune_previous_total = fortune_won_amount = 0;
  fortune_game_rotation_wait = fortune_betSend = fortune_draw_completed = false;
  fortune_win_access_counter = 5;
}

namespace {

shell::LaunchRow launchRow(shell::Host& host) {
  auto& g = fortuneGroup(host);
  shell::LaunchRow s;
  s.countdown = &g.fortuneTimer;
  s.resetGroup = [&g](platform::Scheduler& scheduler) { g.reset(scheduler); };
  s.cycle = 180;
  s.elapsedKey = QStringLiteral("fortune_time");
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
  d.prefix = QStringLiteral("fortune");
  d.screen = screens::fortune;
  d.title = QStringLiteral("Fun Target");
  d.gameId = QStringLiteral("118");
  d.claimField = QStringLiteral("fortune_claim_txt");
  d.tile.icon = QStringLiteral("funtarget_icon");
  d.tile.draw = [](QPainter& p, const QRectF& box) {
    art::drawGameIcon(p, box, {art::GameIcon::FunTarget, false, true});
  };
  d.tile.place = 0;
  d.launchRow = launchRow;
  d.install = installFunTarget;
  return d;
}

}  // namespace games
