#pragma once
// The twelve-position boards' part of the tour: a winning visit of Titli Sorat, Ping Pong and Horse Race,
// a picture at every step.
#include "tests/support/live/live_terminal.h"
#include "tools/screen_tour/tour_shots.h"

// Writes `<game>-NN-<step>.png` through `shots`; 0 when every step went through.
int twelveBoardsTour(testsupport::LiveTerminal& t, TourShots& shots);
