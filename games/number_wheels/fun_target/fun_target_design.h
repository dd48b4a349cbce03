#pragma once
// The Fun Target screen: the wheel with its pointer, glow and bonus ring, the board of ten
// numbers, eight chips, the history strip, the countdown and the message panel.
#include "platform/display/stage.h"

#include <QRectF>

namespace games {

// Where the message panel `fortune_msg` sits at scale 1; scaled notices keep its centre, which is
// the wheel's hub: at rest the wheel shows nothing a player must read there, and the board, the
// chips and the countdown stay clear. The panel's texts are drawn for this size, so a notice's
// scale s shows it at kFortuneMessageZoom * s (the small notices at 1.1, the large at 1.76).
inline constexpr QRectF kFortuneMessageBox{240, 360, 320, 110};
inline constexpr double kFortuneMessageZoom = 2.2;

platform::Design funTargetDesign();

}  // namespace games
