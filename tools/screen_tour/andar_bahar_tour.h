#pragma once
// Andar Bahar's part of the tour: a winning visit from the lobby to its claims, a picture at
// every step, and the printed ticket as a PDF beside them.
#include "tests/support/live/live_terminal.h"
#include "tools/screen_tour/tour_shots.h"

// Writes `andar-bahar-NN-<step>.png` (and the ticket's PDF) through `shots`; 0 when every step went.
int andarBaharTour(testsupport::LiveTerminal& t, TourShots& shots);
