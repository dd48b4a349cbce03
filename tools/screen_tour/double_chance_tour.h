#pragma once
// Double Chance's part of the tour: a winning visit, a picture at every step.
#include "tests/integration/live_terminal/live_terminal.h"

// Writes `double-chance-NN-<step>.png` into `out`; 0 when every step went through.
int doubleChanceTour(testsupport::LiveTerminal& t, const QString& out);
