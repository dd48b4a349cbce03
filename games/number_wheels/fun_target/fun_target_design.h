#pragma once
// The Fun Target screen: the wheel with its pointer, glow and bonus ring, the board of ten
// numbers, eight chips, the history strip, the countdown and the message panel.
#include "platform/display/stage.h"

#include <QRectF>

namespace games {

// Where the message panel `fortune_msg` sits at scale 1; scaled notices keep its centre, on the
// wheel's lower half: the hub's bonus ring and the number under the pointer stay in view, and so
// do the board, the chips and the ticket line under the wheel. The panel's texts are drawn for
// this size, so a notice's scale s shows it at kFortuneMessageZoom * s (the small notices at 0.9,
// the large at 1.44).
inline constexpr QRectF kFortuneMessageBox{240, 535, 320, 110};
inline constexpr double kFortuneMessageZoom = 1.8;

platform::Design funTargetDesign();

}  // namespace games
