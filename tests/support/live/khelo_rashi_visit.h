#pragma once
// A whole Khelo Rashi draw on the real network stack against the stand-in: stakes, a printed
// ticket, the drawn sign fixed, the spin, the win, one claim paid and a second refused, the
// balances checked against the stand-in's on the way. Shared by the integration test and the
// screen tour, which takes a picture at each step.
#include "tests/support/live/live_terminal.h"

#include <functional>

namespace krvisit {

// Empty when the draw went as it should, else what went wrong.
QString playWinningDraw(testsupport::LiveTerminal& t, const std::function<void(const QString& step)>& shot = {});

}  // namespace krvisit
