#pragma once
// Khelo Rashi's part of the tour: a winning visit, a picture at every step.
#include "tests/integration/live_terminal/live_terminal.h"

// Writes `khelo-rashi-NN-<step>.png` into `out`; 0 when every step went through.
int kheloRashiTour(testsupport::LiveTerminal& t, const QString& out);
