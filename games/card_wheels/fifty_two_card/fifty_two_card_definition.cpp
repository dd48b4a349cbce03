#include "games/card_wheels/fifty_two_card/fifty_two_card_definition.h"

#include "art/game_icon.h"
#include "games/card_wheels/fifty_two_card/fifty_two_card.h"
#include "shell/host/host.h"

namespace games {

Card52Group& card52Group(shell::Host& host) { return host.instance<Card52Group>(); }

void Card52Group::reset(platform::Scheduler& scheduler) {
  card52_timer.placeholder(scheduler);
  card52_time_left = card52_time_remaining = 0;
  card52_win_position = card52_game_count = card52_pos_1 = card52_previous_total = card52_center_position = 0;
  card52_history.clear();
  card52_history_time.clear();
  card52_history_bonus.clear();
  card52_maxValues.clear();
}

namespace {

shell::LaunchRow launchRow(shell::Host& host) {
  auto& g = card52Group(host);
  shell::LaunchRow s;
  s.countdown = &g.card52_timer;
  s.resetGroup = [&g](platform::Scheduler& scheduler) { g.reset(scheduler); };
  s.cycle = 180;
  s.elapsedKey = QStringLiteral("time");
  s.nextDraw = &host.state().next_draw_time3;
  s.cut = shell::DrawCut::HourMinuteSecond;
  s.dropUnreadable = true;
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
  d.claimField = QStringLiteral("card52Claim_txt");
  d.tile.icon = QStringLiteral("Tamba_fiftytwoCard");
  d.tile.draw = [](QPainter& p, const QRectF& box) {
    art::drawGameIcon(p, box, {art::GameIcon::FiftyTwoCard, false, true});
  };
  d.tile.place = 2;
  d.tile.switchedBy = &shell::TerminalState::fiftytwo_active;
  d.launchRow = launchRow;
  d.install = installFiftyTwoCard;
  return d;
}

}  // namespace games
