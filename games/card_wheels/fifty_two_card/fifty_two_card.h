#pragma once
// 52 Card: the full deck on a rank wheel and a suit wheel, a 180 s draw period.
#include "games/card_wheels/card_wheel/card_wheel_table.h"
#include "shell/host/host.h"

namespace games {

const CardWheelTable& fiftyTwoCardTable();
void installFiftyTwoCard(shell::Host& host);

}  // namespace games
