/*
 * Describes Double Chance to the shell: its names, lobby tile and install function, and the row
 * that ties a server reply to the game's state. Each reply key is bound to fields of the
 * DoubleGroup held by the host. The binding defined here works in two steps, first reading the
 * reply and then returning a commit that writes the fields when it is run.
 */
#include "games/number_wheels/double_chance/double_chance_definition.h"

#include "games/number_wheels/double_chance/double_chance.h"
#include "games/kernel/lobby_tile.h"
#include "shell/host/host.h"

#include <cmath>

namespace games {

namespace {

// The last result split into its tens and units digits.
shell::KeyBinding digitsKey(const QString& key, double& whole, double& tens, double& units) {
  // The key is copied but the three fields are held by reference, so the group they belong to must
  // outlive the binding.
  return [key, &whole, &tens, &units](const shell::ServerReply& reply) -> shell::Commit {
    const double v = reply.number(key);
    // A result of 42 splits into 4 and 2, and 7 into 0 and 7.
    const double t = std::floor(v / 10);
    const double u = std::fmod(v, 10);
    // The commit carries the computed values, so it does not need the reply any more, and the
    // three fields change together.
    return [&whole, &tens, &units, v, t, u] {
      whole = v;
      tens = t;
      units = u;
    };
  };
}

shell::LaunchRow launchRow(shell::Host& host) {
  auto& g = host.instance<DoubleGroup>();
  shell::LaunchRow s = shell::groupRow<DoubleFields>(g, g.double_chance_timer);
  // One draw every 180 seconds.
  s.cycle = 180;
  s.elapsedKey = QStringLiteral("time");
  s.nextDraw = &host.state().next_draw_time;
  // double_pos_1 takes the tens digit and double_pos_2 the units digit, the order digitsKey
  // expects.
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
  d.tile = iconTile(QStringLiteral("Tamba_DoubleChance"), art::GameIcon::DoubleChance, 3,
                    &shell::TerminalState::doublechance_active);
  d.launchRow = launchRow;
  d.install = installDoubleChance;
  return d;
}

}  // namespace games
