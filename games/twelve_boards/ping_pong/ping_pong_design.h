#pragma once
// The Ping Pong screen: the twelve-position board on a table-tennis green, with the dimming
// layer, the cheer in the last seconds, the result symbol that flies to the centre and the win
// pop-up.
#include "platform/display/stage.h"

namespace games {

platform::Design pingPongDesign();

}  // namespace games
