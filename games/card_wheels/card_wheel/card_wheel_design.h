#pragma once
// The card wheel screens: one design drawn from each game's table.
#include "games/card_wheels/card_wheel/card_wheel_table.h"
#include "platform/display/stage.h"

#include <QRectF>

namespace games {

platform::Design cardWheelDesign(const CardWheelTable& table);
// Where the message box sits at scale 1.
inline constexpr QRectF kCardMessageBox{690, 250, 560, 200};

}  // namespace games
