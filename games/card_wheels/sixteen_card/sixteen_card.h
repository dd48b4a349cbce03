#pragma once
// 16 Card: the aces and court cards of the four suits on one wheel, a 180 s draw period.
#include "games/card_wheels/card_wheel/card_wheel_table.h"
#include "shell/host/host.h"

namespace games {

const CardWheelTable& sixteenCardTable();
void installSixteenCard(shell::Host& host);

}  // namespace games
