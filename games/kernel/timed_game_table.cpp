/*
 * Attaches the launcher row found by a table's prefix to a copy of the table, throwing when none
 * exists.
 */
#include "games/kernel/timed_game_table.h"

#include "shell/launchers/launchers.h"

#include <stdexcept>

namespace games {

TimedGameTable bindLaunchRow(shell::Host& host, TimedGameTable table) {
  table.launch = shell::launchers(host).row(table.prefix);
  if (!table.launch) throw std::logic_error("no launcher row for " + table.prefix.toStdString());
  return table;
}

}  // namespace games
