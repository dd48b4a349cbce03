#pragma once
// The Double Chance screen: the tens and units wheels with the centre number and the history of
// eight draws on the left, the board of 100 numbers with its row and column buttons, the Bahar
// digits beside the rows and the Andar digits under the columns, the coins and controls below,
// the countdown, total and random picks on the right.
#include "platform/display/stage.h"

#include <QRectF>

namespace games {

// The message box `double_msg` at scale 1; a scaled notice keeps its centre, over the board.
inline constexpr QRectF kDoubleMessageBox{607, 226, 420, 132};
// The countdown bar's drawn width at full period.
inline constexpr double kDoubleBarDrawn = 176;

platform::Design doubleChanceDesign();

}  // namespace games
