#include "tools/screen_tour/andar_bahar_classic_tour.h"
#include "games/andar_bahar/andar_bahar_classic/andar_bahar_classic_definition.h"

#include "games/andar_bahar/andar_bahar_classic/andar_bahar_classic.h"
#include "platform/timing/scheduler.h"
#include "shell/host/screens.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QTest>

#include <cstdio>
#include <functional>

int andarBaharClassicTour(testsupport::LiveTerminal& t, TourShots& shots) {
  auto shot = [&](const char* step, bool ok) { return shots.take(QStringLiteral("andar-bahar-classic"), QLatin1String(step), ok); };
  // The stand-in's table runs on the real clock: the terminal's clock follows it, a frame at a
  // time with `done` asked after each, so a state is met at the frame it starts in however late
  // the machine lets the tour look.
  QElapsedTimer real;
  real.start();
  qint64 moved = 0;
  constexpr qint64 frame = 1000 / platform::kFrameRate;
  auto follow = [&](const std::function<bool()>& done, int ms) {
    const qint64 until = real.elapsed() + ms;
    while (real.elapsed() < until) {
      if (done && done()) return true;
      QTest::qWait(20);
      for (; moved + frame <= real.elapsed(); moved += frame) {
        if (!t.advance(frame)) return false;
        if (done && done()) return true;
      }
    }
    return !done || done();
  };
  // Frames the terminal shows from now, whatever the real clock: a flight is caught at the same
  // point every run.
  auto frames = [&](int n) {
    for (int i = 0; i < n; ++i, moved += frame)
      if (!t.advance(frame)) return false;
    return true;
  };
  auto* table = t.host->findInstance<games::AndarBaharClassic>();
  auto open = [&](int round) {
    return t.find(QStringLiteral("Andar")).wired(platform::Input::Press, QStringLiteral("betting")) &&
           t.find(QStringLiteral("Bet_Round%1.Top").arg(round)).look() == 2;
  };
  auto stake = [&](const char* box, int coin) {
    return t.press(QStringLiteral("ab_coin_%1").arg(coin)) && t.press(QLatin1String(box));
  };

  t.host->show(shell::screens::lobby);
  // The ace of clubs: round 1 deals 2 to 6, round 2 matches on its third card, a Bahar card.
  bool ok =
      t.quiet() &&
      !t.control(QStringLiteral("/classic/table"), {{"round_time", 20}, {"after_deal_ms", 3500}}).isNull() &&
      !t.control(QStringLiteral("/classic/next"), {{"home_card", 40}, {"cards", QJsonArray{2, 3, 4, 5, 6, 7, 8, 27}}})
           .isNull() &&
      !t.control(QStringLiteral("/classic/start")).isNull();
  ok = ok && t.enterFromLobby(QStringLiteral("AB_Prime_icon"), games::screens::abc) &&
       follow([&] { return open(1); }, 10000) && follow({}, 2200);
  ok = ok && stake("Andar", 100) && stake("Andar", 50) && stake("Bahar", 10) && follow({}, 300);
  if (!shot("betting-open", ok)) return 1;
  // Two cards down and the third launched at that frame, then caught five frames into its flight.
  ok = follow([&] { return table->state().abc_card_distribution_no >= 3; }, 25000) && frames(5);
  if (!shot("deal-mid-way", ok)) return 1;
  ok = follow([&] { return open(2); }, 15000) && stake("Bet_Round2.Bahar", 100) && follow({}, 1500);
  if (!shot("round-two", ok)) return 1;
  // The coin shower falls on the real clock here: the picture waits until it has come to rest.
  ok = follow([&] { return t.find(QStringLiteral("ab_youwin")).visible(); }, 30000) && follow({}, 900) &&
       follow([&] { return !t.find(QStringLiteral("winCoins")).playing(); }, 3000);
  if (!shot("win", ok)) return 1;
  // Left in the next game's round 1, where the close buttons work.
  if (follow([&] { return open(1); }, 15000)) t.press(QStringLiteral("abc_Clos_btn"));
  return 0;
}
