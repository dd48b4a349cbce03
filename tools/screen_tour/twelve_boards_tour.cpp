#include "tools/screen_tour/twelve_boards_tour.h"

#include "shell/host/screens.h"
#include "tests/integration/twelve_boards/board_visit.h"

#include <cstdio>
#include <functional>

namespace {

// A twelve-position board from the lobby through one winning draw to its claims; the pictures
// are named after the game ("titli-sorat-01-entry").
bool boardTour(testsupport::LiveTerminal& t, const QString& out, const QString& game,
               const testsupport::BoardVisit& v) {
  auto shot = [&](const char* step, bool ok) {
    if (!ok) {
      std::fprintf(stderr, "screen_tour: %s: the step before %s failed\n", qPrintable(game), step);
      return false;
    }
    const QString path = QStringLiteral("%1/%2-%3.png").arg(out, game, QLatin1String(step));
    if (!t.stage.renderToFile(path)) return false;
    std::printf("%s\n", qPrintable(path));
    return true;
  };
  auto runUntil = [&](const std::function<bool()>& done, int seconds) {
    for (int s = 0; s < seconds && !done(); ++s)
      if (!t.run(1)) return false;
    return done();
  };
  t.host->show(shell::screens::lobby);
  if (!t.quiet() || !t.alignServer(v.cycle, 2)) return false;
  if (!shot("01-entry", t.enterFromLobby(v.icon, v.screen) && t.advance(600))) return false;
  if (t.find(v.claimToggle).look() == 2) t.press(v.claimToggle);
  bool ok = t.click(v.coin.arg(10)) && t.press(v.pos(3)) && t.press(v.pos(3)) && t.click(v.coin.arg(50)) &&
            t.press(v.pos(8)) && t.click(v.coin.arg(20)) && t.press(v.pos(0)) && t.press(v.pos(11));
  if (!shot("02-stakes", ok && t.advance(300))) return false;
  ok = t.press(v.buy) && t.quiet();
  const QString id = v.ticketId(t);
  if (!shot("03-ticket-bought", ok && !id.isEmpty() && t.advance(300))) return false;
  ok = !t.control(QStringLiteral("/draw"), {{"game_id", v.gameId}, {"number", 3}, {"multiplier", 2}}).isNull();
  ok = ok && runUntil([&] { return !v.bettingOpen(t); }, v.cycle);
  if (!shot("04-betting-closed", ok && t.advance(300))) return false;
  // The draw: Titli Sorat's slot window turns, Ping Pong's light runs over the board.
  const QString show =
      v.gameId == QLatin1String("100") ? QStringLiteral("LJ_lot_anim_window") : QStringLiteral("pingpong_fade_bg");
  ok = runUntil([&] { return t.find(show).visible() && t.text(v.clock).contains(QLatin1String("00")); }, 20);
  if (v.gameId == QLatin1String("100"))
    ok = ok && t.advance(2500);
  else
    ok = runUntil([&] { return !t.find(QStringLiteral("pingpong_cheergirl")).visible(); }, 10) && t.advance(1500);
  if (!shot("05-draw-mid-way", ok)) return false;
  const QString won =
      v.gameId == QLatin1String("100") ? QStringLiteral("LJ_youWin_popup") : QStringLiteral("pingpong_win_popup");
  ok = false;
  for (int k = 0; k < 80 && !ok; ++k) ok = t.advance(250) && t.find(won).visible();
  if (!shot("06-win", ok && t.advance(1200))) return false;
  ok = runUntil([&] { return v.bettingOpen(t); }, 30) && t.advance(2500) && t.type(v.claimField, id) &&
       t.press(v.claimButton) && t.quiet() && t.advance(300);
  if (!shot("07-claim-paid", ok)) return false;
  ok = t.run(3) && t.type(v.claimField, id) && t.press(v.claimButton) && t.quiet() && t.advance(300);
  return shot("08-claim-refused", ok);
}

}  // namespace

int twelveBoardsTour(testsupport::LiveTerminal& t, const QString& out) {
  if (!boardTour(t, out, QStringLiteral("titli-sorat"), testsupport::titliSoratVisit())) return 1;
  if (!boardTour(t, out, QStringLiteral("ping-pong"), testsupport::pingPongVisit())) return 1;
  t.press(testsupport::pingPongVisit().close);
  t.quiet();
  return 0;
}
