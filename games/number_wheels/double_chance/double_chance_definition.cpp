#include "games/number_wheels/double_chance/double_chance_definition.h"

#include "art/game_icon.h"
#include "games/number_wheels/double_chance/double_chance.h"
#include "shell/host/host.h"

#include <cmath>

namespace games {

DoubleGroup& doubleGroup(shell::Host& host) { return host.instance<DoubleGroup>(); }

void DoubleGroup::reset(platform::Scheduler& scheduler) {
  double_chance_timer.placeholder(scheduler);
  double_time_left = double_time_remaining = 0;
  double_win_position = 0;
  double_pos_1 = double_pos_2 = double_pos_3 = -1;
  double_history_andar.clear();
  double_history_bahar.clear();
  double_history_doubles.clear();
  double_history_time.clear();
  double_history_bonus.clear();
  doubles_andarMaxValues.clear();
  doubles_baharMaxValues.clear();
  doubles_maxValues.clear();
  double_game_count = double_gamePlay = double_total_bet = double_previous_total = double_bonus = 0;
  double_fun_coin_value = 1;
  double_game_rotation_wait = false;
}

namespace {

// The last result split into its tens and units digits.
shell::KeyBinding digitsKey(const QString& key, double& whole, double& tens, double& units) {
  return [key, &whole, &tens, &units](const shell::ServerReply& reply) -> shell::Commit {
    const double v = reply.number(key);
    const double t = std::floor(v / 10);
    const double u = std::fmod(v, 10);
    return [&whole, &tens, &units, v, t, u] {
      whole = v;
      tens = t;
      units = u;
    };
  };
}

shell::LaunchRow launchRow(shell::Host& host) {
  auto& g = doubleGroup(host);
  shell::LaunchRow s;
  s.countdown = &g.double_chance_timer;
  s.resetGroup = [&g](platform::Scheduler& scheduler) { g.reset(scheduler); };
  s.cycle = 180;
  s.elapsedKey = QStringLiteral("time");
  s.nextDraw = &host.state().next_draw_time;
  s.keys = {digitsKey(QStringLiteral("win_position"), g.double_win_position, g.double_pos_1, g.double_pos_2),
            shell::drawsKey(QStringLiteral("double_history_andar"), g.double_history_andar),
            shell::drawsKey(QStringLiteral("double_history_bahar"), g.double_history_bahar),
            shell::drawsKey(QStringLiteral("double_history"), g.double_history_doubles),
            shell::drawTimesKey(QStringLiteral("history_time"), g.double_history_time),
            shell::drawsKey(QStringLiteral("history_bonus"), g.double_history_bonus),
            shell::limitsKey(QStringLiteral("andar_limit"), g.doubles_andarMaxValues),
            shell::limitsKey(QStringLiteral("bahar_limit"), g.doubles_baharMaxValues),
            shell::limitsKey(QStringLiteral("double_limit"), g.doubles_maxValues),
            shell::numberKey(QStringLiteral("game_play"), g.double_game_count)};
  return s;
}

}  // namespace

shell::GameDefinition doubleChanceDefinition() {
  shell::GameDefinition d;
  d.prefix = QStringLiteral("double");
  d.screen = screens::doubles;
  d.title = QStringLiteral("Double Chance");
  d.gameId = QStringLiteral("30");
  d.claimField = QStringLiteral("double_claim_txt");
  d.tile.icon = QStringLiteral("Tamba_DoubleChance");
  d.tile.draw = [](QPainter& p, const QRectF& box) {
    art::drawGameIcon(p, box, {art::GameIcon::DoubleChance, false, true});
  };
  d.tile.place = 3;
  d.tile.switchedBy = &shell::TerminalState::doublechance_active;
  d.launchRow = launchRow;
  d.install = installDoubleChance;
  return d;
}

}  // namespace games
