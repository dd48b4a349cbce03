#pragma once
// Andar Bahar Classic's part of the tour: a game at the live table, round 1 without the match and
// a round 2 that wins, a picture at every step.
#include "tests/support/live/live_terminal.h"
#include "tools/screen_tour/tour_shots.h"

// Writes `andar-bahar-classic-NN-<step>.png` through `shots`; 0 when every step went.
int andarBaharClassicTour(testsupport::LiveTerminal& t, TourShots& shots);
