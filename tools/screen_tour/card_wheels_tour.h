#pragma once
// The card wheel games' part of the tour: a winning visit of each, a picture at every step.
#include "tests/support/live/live_terminal.h"
#include "tools/screen_tour/tour_shots.h"

// Writes `<game>-NN-<step>.png` through `shots`; 0 when every step went through.
int cardWheelsTour(testsupport::LiveTerminal& t, TourShots& shots);
