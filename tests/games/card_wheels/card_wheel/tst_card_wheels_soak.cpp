// Many draw periods of random play on each card game against the stand-in: stakes, lines,
// random picks, tickets, claims, leaving and coming back, with faults injected at random. After
// every period no handler has touched a control of a screen not shown, and the terminal's
// balance is the stand-in's.
#include "games/card_wheels/card_wheel/card_wheel.h"
#include "shell/host/screens.h"
#include "tests/support/live/card_wheel_visit.h"
#include "tests/support/soak/soak_seed.h"

#include <QJsonObject>
#include <QRandomGenerator>
#include <QtTest>

using testsupport::LiveTerminal;
using testsupport::StandinProcess;

namespace {

// Periods that must be counted before a row ends; it also scales the cap on loop passes in
// randomPlay.
constexpr int kPeriods = 4;

// Both lists are indexed with literal bounds, 4 here and 6 for kFaults, so a change in length
// needs the matching random.bounded() changed too. An added entry would otherwise never be picked,
// and a removed one would put the index past the end.
const QStringList kCalls{QStringLiteral("bet"), QStringLiteral("win"), QStringLiteral("take"), QStringLiteral("time")};
const QStringList kFaults{QStringLiteral("delay"),   QStringLiteral("drop"),   QStringLiteral("drop-after"),
                          QStringLiteral("garbage"), QStringLiteral("status"), QStringLiteral("wait")};

}  // namespace

class TestCardWheelsSoak : public QObject {
  Q_OBJECT
 private slots:
  void randomPlay_data();
  void randomPlay();
};

void TestCardWheelsSoak::randomPlay_data() {
  QTest::addColumn<QString>("prefix");
  QTest::addColumn<quint32>("seed");
  QTest::newRow("jeeto joker") << "joker" << 11u;
  QTest::newRow("16 card") << "ace" << 23u;
  QTest::newRow("52 card") << "card52" << 37u;
}

void TestCardWheelsSoak::randomPlay() {
  QFETCH(QString, prefix);
  QFETCH(quint32, seed);
  const testsupport::SoakSeed soak("CARD_SOAK_SEED", seed);
  StandinProcess standin(soak.standinArguments());
  QString error;
  QVERIFY2(standin.start(&error), qPrintable(error));
  LiveTerminal t(standin);
  // One generator feeds both the choice of actions and the host's own random numbers. An extra
  // draw anywhere shifts all later ones, so the same seed then plays a different game.
  QRandomGenerator random(soak.value());
  t.host->services().random = [&random] { return random.generateDouble(); };
  QVERIFY(t.signIn(QStringLiteral("demo"), QStringLiteral("demo123")));
  games::CardWheel* game = games::findCardWheel(*t.host, prefix);
  QVERIFY(game);
  const games::CardWheelTable& table = game->table();
  const auto& n = table.names;
  const int period = table.period();
  QVERIFY(t.alignServer(period, 3));
  QStringList tickets;
  int periodsSeen = 0, faults = 0, spins = 0;

  auto inGame = [&] { return t.host->isShown(table.screen()); };
  auto enter = [&] { return t.enterFromLobby(table.launch->icon, table.screen()); };
  // A failed QVERIFY in here returns from the lambda only: the test is marked failed, but the
  // caller carries on.
  auto checkBalance = [&](const char* where) {
    QVERIFY(t.quiet());
    const auto server = t.serverCredit();
    QVERIFY(server.has_value());
    // Stakes laid but not bought have left the terminal's balance while the server still counts
    // them. With 1000 credit and 10 on the board, 990 + 10 is compared with 1000.
    const double local = t.host->state().game_balance + (inGame() ? game->board().total() : 0);
    QVERIFY2(
        std::abs(local - *server) < 1e-6,
        qPrintable(QStringLiteral("%1: terminal %2, stand-in %3").arg(QLatin1String(where)).arg(local).arg(*server)));
  };

  QVERIFY(enter());
  for (int second = 0; periodsSeen < kPeriods; ++second) {
    // Counts loop passes, including those cut short by continue. A period of 60 would allow 4 * 60
    // * 3 = 720.
    QVERIFY2(second < kPeriods * period * 3, "the soak did not get through its periods");
    if (!inGame()) {
      checkBalance("at the lobby");
      // Back in after a while (the lobby's idle seconds move the stand-in too).
      QVERIFY(t.run(1 + static_cast<int>(random.bounded(4))));
      if (!enter()) continue;
    }
    const bool open = game->bettingOpen();
    // One roll picks at most one action, and a branch whose other conditions fail hands the roll
    // on. A 38 with an empty board becomes a claim if tickets are held, otherwise a fault; with
    // betting closed, any roll under 47 injects a fault.
    const quint32 roll = random.bounded(100);
    if (open && roll < 25) {
      t.press(table.coinNames.value(static_cast<int>(random.bounded(static_cast<quint32>(table.coinNames.size())))));
      t.press(table.cells.value(static_cast<int>(random.bounded(static_cast<quint32>(table.cells.size())))).name);
    } else if (open && roll < 30) {
      t.press(table.lines.value(static_cast<int>(random.bounded(static_cast<quint32>(table.lines.size())))).name);
    } else if (open && roll < 33) {
      t.press(table.randomButtons.value(0));
    } else if (open && roll < 36) {
      t.press(random.bounded(2) ? n.doubleUp : n.clear);
    } else if (open && roll < 42 && game->board().total() >= 2) {
      if (random.bounded(2)) t.press(n.autoClaimToggle);
      t.press(n.buy);
      QVERIFY(t.quiet());
      const QString accepted = QStringLiteral("Your Bet has been Accepted. Id: ");
      // Only an accepted buy yields an id. Ids stay in the list after a claim, so the same ticket
      // can be claimed again.
      if (inGame() && t.text(n.info).startsWith(accepted)) tickets << t.text(n.info).mid(accepted.size());
    } else if (open && roll < 46 && !tickets.isEmpty()) {
      t.type(n.claimField, tickets.value(static_cast<int>(random.bounded(static_cast<quint32>(tickets.size())))));
      t.press(n.claim);
    } else if (roll < 47) {
      const QJsonObject fault{{"call", kCalls[static_cast<int>(random.bounded(4))]},
                              {"kind", kFaults[static_cast<int>(random.bounded(6))]},
                              {"ms", static_cast<int>(random.bounded(300))},
                              {"count", 1}};
      QVERIFY(!t.control(QStringLiteral("/fault"), fault).isNull());
      ++faults;
    } else if (roll < 49 && open) {
      t.press(n.close.value(0));
      // Skips the one-second run, so the lobby balance is checked on the next pass right after
      // leaving.
      continue;
    }
    // Read before the clock moves, so a spin that ends within this second still counts.
    const bool wasSpinning = game->spinning();
    QVERIFY(t.run(1));
    if (game->spinning()) {
      // The show runs on displayed frames: play it through.
      for (int i = 0; i < 60 && game->spinning(); ++i) t.advance(250);
      ++spins;
    }
    // spins stays set until a period is counted, so a later pass can still meet this window. For a
    // period of 60 it is between 30 and 50 seconds left.
    if ((wasSpinning || spins) && inGame() && !game->spinning() && game->remaining() > period - 30 &&
        game->remaining() < period - 10) {
      // A period behind us: the board idle between stakes.
      if (!game->buySend()) checkBalance("after a draw");
      ++periodsSeen;
      spins = 0;
      QVERIFY2(t.stage.missingNames().isEmpty(), qPrintable(QStringList(t.stage.missingNames().values()).join(", ")));
      // Moves beyond the window so one period is not counted twice: 45 seconds left becomes 20,
      // below the lower limit of 30.
      QVERIFY(t.run(25));
    }
  }
  QVERIFY2(t.stage.missingNames().isEmpty(), qPrintable(QStringList(t.stage.missingNames().values()).join(", ")));
  // With the game closed the board's total is no longer added, so the terminal's balance alone
  // must match.
  t.press(n.close.value(0));
  checkBalance("at the end");
  qInfo("%d periods, %d faults, %lld tickets", periodsSeen, faults, static_cast<long long>(tickets.size()));
}

QTEST_MAIN(TestCardWheelsSoak)
#include "tst_card_wheels_soak.moc"
