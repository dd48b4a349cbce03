/*
 * Takes three twelve-position boards through the same visit: entry, stakes, ticket, close of
 * betting, draw, win and two claims. boardTour holds the common path and reads control names,
 * cycle and game id from a BoardVisit, branching on the id only where the draws look different.
 * Each stage ends in a picture whose result decides whether the visit goes on. The ticket id read
 * after buying is kept to the end, where both claims use it.
 */
#include "tools/screen_tour/twelve_boards_tour.h"

#include "shell/host/screens.h"
#include "tests/support/live/board_visit.h"

#include <cstdio>
#include <functional>

namespace {

// A twelve-position board from the lobby through one winning draw to its claims; the pictures
// are named after the game ("titli-sorat-01-entry").
bool boardTour(testsupport::LiveTerminal& t, TourShots& shots, const QString& game, const testsupport::BoardVisit& v) {
  auto shot = [&](const char* step, bool ok) { return shots.take(game, QLatin1String(step), ok); };
  // Tests before each second and once more after the last, so a condition met during the final
  // second still counts. A clock that fails to run ends the wait with false.
  auto runUntil = [&](const std::function<bool()>& done, int seconds) {
    for (int s = 0; s < seconds && !done(); ++s)
      if (!t.run(1)) return false;
    return done();
  };
  t.host->show(shell::screens::lobby);
  if (!t.quiet() || !t.alignServer(v.cycle, 2)) return false;
  if (!shot("entry", t.enterFromLobby(v.icon, v.screen) && t.advance(600))) return false;
  if (t.find(v.claimToggle).look() == 2) t.press(v.claimToggle);
  // The coin is chosen before the positions it is meant for: 10 for position 3, pressed twice, 50
  // for position 8, and the visit's third coin for positions 0 and 11.
  bool ok = t.click(v.coin.arg(10)) && t.press(v.pos(3)) && t.press(v.pos(3)) && t.click(v.coin.arg(50)) &&
            t.press(v.pos(8)) && t.click(v.coin.arg(v.thirdCoin)) && t.press(v.pos(0)) && t.press(v.pos(11));
  if (!shot("stakes", ok && t.advance(300))) return false;
  ok = t.press(v.buy) && t.quiet();
  const QString id = v.ticketId(t);
  if (!shot("ticket-bought", ok && !id.isEmpty() && t.advance(300))) return false;
  // The draw is set while the wait for closing is still ahead; its number, 3, is the position
  // pressed twice above. The wait lasts at most one cycle of the board.
  ok = !t.control(QStringLiteral("/draw"), {{"game_id", v.gameId}, {"number", 3}, {"multiplier", 2}}).isNull();
  ok = ok && runUntil([&] { return v.bettingClosed(t); }, v.cycle);
  if (!shot("betting-closed", ok && t.advance(300))) return false;
  if (v.gameId == QLatin1String("69")) {
    // The race mid-way, its photo finish, and the result panel with the win.
    ok = runUntil([&] { return t.find(QStringLiteral("movingBaground")).playing(); }, 20) && t.advance(9500);
    if (!shot("race-mid-way", ok)) return false;
    ok = false;
    // Steps of 100 ms, up to 20 seconds in all, catch the photo finish soon after it appears.
    for (int k = 0; k < 200 && !ok; ++k) ok = t.advance(100) && t.find(QStringLiteral("pointer_winner")).visible();
    if (!shot("photo-finish", ok && t.advance(300))) return false;
    ok = false;
    for (int k = 0; k < 80 && !ok; ++k)
      ok = t.advance(250) && t.find(QStringLiteral("horse_baground.winner_icon")).visible();
    if (!shot("win", ok && t.advance(1200))) return false;
  } else {
    // The draw: Titli Sorat's slot window turns, Ping Pong's light runs over the board.
    const QString show =
        v.gameId == QLatin1String("100") ? QStringLiteral("LJ_lot_anim_window") : QStringLiteral("pingpong_fade_bg");
    // The window or light alone is not enough: the clock must also show "00" before the draw
    // counts as begun.
    ok = runUntil([&] { return t.find(show).visible() && t.text(v.clock).contains(QLatin1String("00")); }, 20);
    // The slot window gets a fixed 2.5 seconds, while Ping Pong first waits for its cheer girl to
    // be gone.
    if (v.gameId == QLatin1String("100"))
      ok = ok && t.advance(2500);
    else
      ok = runUntil([&] { return !t.find(QStringLiteral("pingpong_cheergirl")).visible(); }, 10) && t.advance(1500);
    if (!shot("draw-mid-way", ok)) return false;
    const QString won =
        v.gameId == QLatin1String("100") ? QStringLiteral("LJ_youWin_popup") : QStringLiteral("pingpong_win_popup");
    ok = false;
    // Looks for the popup every 250 ms, for up to 20 seconds.
    for (int k = 0; k < 80 && !ok; ++k) ok = t.advance(250) && t.find(won).visible();
    if (!shot("win", ok && t.advance(1200))) return false;
  }
  // The next period: betting open and the draw first in the history.
  ok = runUntil([&] { return v.bettingOpen(t) && t.find(v.history).look() == 4; }, 30) && t.advance(2500) &&
       t.type(v.claimField, id) && t.press(v.claimButton) && t.quiet() && t.advance(300);
  if (!shot("claim-paid", ok)) return false;
  // The same id is entered again three seconds later, now that the ticket has been claimed once.
  ok = t.run(3) && t.type(v.claimField, id) && t.press(v.claimButton) && t.quiet() && t.advance(300);
  return shot("claim-refused", ok);
}

}  // namespace

// Stops at the first board that fails. Each visit shows the lobby itself, so it does not depend on
// where the one before ended.
int twelveBoardsTour(testsupport::LiveTerminal& t, TourShots& shots) {
  if (!boardTour(t, shots, QStringLiteral("titli-sorat"), testsupport::titliSoratVisit())) return 1;
  if (!boardTour(t, shots, QStringLiteral("ping-pong"), testsupport::pingPongVisit())) return 1;
  t.press(testsupport::pingPongVisit().close);
  t.quiet();
  if (!boardTour(t, shots, QStringLiteral("horse-race"), testsupport::horseRaceVisit())) return 1;
  t.press(testsupport::horseRaceVisit().close);
  t.quiet();
  return 0;
}
