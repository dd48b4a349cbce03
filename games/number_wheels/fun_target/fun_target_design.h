#pragma once
// The Fun Target screen: the wheel with its pointer, glow and bonus ring, the board of ten
// numbers, eight chips, the history strip, the countdown and the message panel.
#include "platform/display/stage.h"

#include <QRectF>

namespace games {

// Where the message panel `fortune_msg` sits at its full size; scaled notices keep its centre.
inline constexpr QRectF kFortuneMessageBox{720, 280, 600, 160};

platform::Design funTargetDesign();

}  // namespace games
