#pragma once
// Jeeto Joker: the twelve court cards on one wheel, a 120 s draw period.
#include "games/card_wheels/card_wheel/card_wheel_table.h"
#include "shell/host/host.h"

namespace games {

const CardWheelTable& jeetoJokerTable();
void installJeetoJoker(shell::Host& host);

}  // namespace games
