#include "games/card_wheels/sixteen_card/sixteen_card_definition.h"

#include "art/game_icon.h"
#include "games/card_wheels/sixteen_card/sixteen_card.h"
#include "shell/host/host.h"

namespace games {

AceGroup& aceGroup(shell::Host& host) { return host.instance<AceGroup>(); }

void AceGroup::reset(platform::Scheduler& scheduler) {
  jeetoace_timer.placeholder(scheduler);
  ace_time_left = ace_time_remaining = 0;
  ace_win_position = ace_game_count = ace_pos_1 = ace_previous_total = ace_center_position = 0;
  ace_history.clear();
  ace_history_time.clear();
  ace_history_bonus.clear();
  ace_maxValues.clear();
}

namespace {

shell::LaunchRow launchRow(shell::Host& host) {
  auto& g = aceGroup(host);
  shell::LaunchRow s;
  s.countdown = &g.jeetoace_timer;
  s.resetGroup = [&g](platform::Scheduler& scheduler) { g.reset(scheduler); };
  s.cycle = 180;
  s.elapsedKey = QStringLiteral("time");
  s.nextDraw = &host.state().next_draw_time3;
  s.cut = shell::DrawCut::HourMinuteSecond;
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
  d.tile.icon = QStringLiteral("Tamba_sixteenCard");
  d.tile.draw = [](QPainter& p, const QRectF& box) {
    art::drawGameIcon(p, box, {art::GameIcon::SixteenCard, false, true});
  };
  d.tile.place = 1;
  d.tile.switchedBy = &shell::TerminalState::sixteen_active;
  d.launchRow = launchRow;
  d.install = installSixteenCard;
  return d;
}

}  // namespace games
