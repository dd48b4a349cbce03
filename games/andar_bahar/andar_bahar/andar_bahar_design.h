#pragma once
// The Andar Bahar screen: the dealing lane with its shoe, the Andar, house and Bahar cards, the
// rank board on the left, suits, colours and the two sides on the right, the coins and board
// buttons, the history strip, the countdown and the message ribbons.
#include "platform/display/stage.h"

namespace games {

platform::Design andarBaharDesign();

}  // namespace games
