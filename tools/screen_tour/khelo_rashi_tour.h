#pragma once
// Khelo Rashi's part of the tour: a winning visit, a picture at every step.
#include "tests/support/live/live_terminal.h"
#include "tools/screen_tour/tour_shots.h"

// Writes `khelo-rashi-NN-<step>.png` through `shots`; 0 when every step went through.
int kheloRashiTour(testsupport::LiveTerminal& t, TourShots& shots);
