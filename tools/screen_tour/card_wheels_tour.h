#pragma once
// The card wheel games' part of the tour: a winning visit of each, a picture at every step.
#include "tests/integration/live_terminal/live_terminal.h"

// Writes `<game>-NN-<step>.png` into `out`; 0 when every step went through.
int cardWheelsTour(testsupport::LiveTerminal& t, const QString& out);
