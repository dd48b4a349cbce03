#pragma once
// The Fun Target screen: the wheel with its pointer, glow and bonus ring, the board of ten
// numbers, eight chips, the history strip, the countdown and the message panel.
#include "platform/display/stage.h"

namespace games {

platform::Design funTargetDesign();

}  // namespace games
