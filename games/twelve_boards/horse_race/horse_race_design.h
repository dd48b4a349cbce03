#pragma once
// The Horse Race screen: the race track with its twelve lanes, start gate, scrolling rails,
// finish scene and result panel, the leader board and the start countdown; over it the board
// window where tickets are built; the top bar and the claim panel stay above both.
#include "platform/display/stage.h"

#include <QColor>

namespace games {

platform::Design horseRaceDesign();

// The lane of horse i: the y its horse runs at.
double horseLaneY(int horse);

}  // namespace games
