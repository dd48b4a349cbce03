#pragma once
// One visit of a card wheel game on the real terminal against the stand-in, as a player makes
// it: in from the lobby, stakes, a ticket bought and printed, the draw fixed to win, the win
// shown, the claim paid once and refused the second time. Each step may take a picture, and
// every balance is checked against the stand-in's.
#include "games/card_wheels/card_wheel/card_wheel.h"
#include "tests/support/live/live_terminal.h"

#include <functional>

namespace cardvisit {

// Plays the visit of the game with `prefix`; empty on success, else what went wrong.
// `shot(step)` runs at each step: entry, stakes, ticket-bought, betting-closed, draw, win, claim.
QString playWinningDraw(testsupport::LiveTerminal& t, const QString& prefix,
                        const std::function<void(const QString& step)>& shot = {});

// The server's code of the card in `slot` of `table`.
int codeOf(const games::CardWheelTable& table, int slot);

}  // namespace cardvisit
