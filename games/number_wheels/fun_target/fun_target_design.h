#pragma once
// The Fun Target screen: the wheel with its pointer, glow and bonus ring, the board of ten
// numbers, eight chips, the history strip, the countdown and the message panel.
#include "platform/display/stage.h"

#include <QRectF>

namespace games {

// Where the message panel `fortune_msg` sits at scale 1; scaled notices keep its centre. The
// panel's texts are drawn for this size, so a notice's scale s shows it at kFortuneMessageZoom * s.
inline constexpr QRectF kFortuneMessageBox{820, 315, 400, 110};
inline constexpr double kFortuneMessageZoom = 1.75;

platform::Design funTargetDesign();

}  // namespace games
