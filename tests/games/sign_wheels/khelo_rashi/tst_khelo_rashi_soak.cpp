// Many draw periods of random play against the stand-in on virtual time and its held clock: stakes on signs and
// lines, tickets, claims of earlier tickets, leaving and coming back, and faults on the game's
// calls. After every period nothing of the game has run on a screen not shown, and the balance
// is the stand-in's (less the stakes still on the board).
#include "games/sign_wheels/khelo_rashi/khelo_rashi.h"
#include "tests/support/terminal/every_game.h"
#include "shell/host/screens.h"
#include "tests/support/live/live_terminal.h"
#include "tests/support/soak/soak_seed.h"

#include <QRandomGenerator>
#include <QtTest>

using testsupport::LiveTerminal;
using testsupport::StandinProcess;
namespace screens = shell::screens;

class TestKheloRashiSoak : public QObject {
  Q_OBJECT
 private slots:
  void randomPeriodsWithFaults();
};

void TestKheloRashiSoak::randomPeriodsWithFaults() {
  const testsupport::SoakSeed seed("KR_SOAK_SEED", 20261227);
  StandinProcess standin(seed.standinArguments());
  QString error;
  QVERIFY2(standin.start(&error), qPrintable(error));
  LiveTerminal t(standin);
  QVERIFY(t.signIn(QStringLiteral("demo"), QStringLiteral("demo123")));
  QVERIFY(t.alignServer(120, 2));
  QRandomGenerator random(seed.value());
  games::KheloRashi* game = games::kheloRashi(*t.host);
  QVERIFY(game);
  QStringList tickets;
  const QStringList calls{"bet", "win", "take", "time"};
  const QStringList faults{"drop", "drop-after", "garbage", "delay", "wait", "refuse"};
  const QStringList lines{"kr_rowBet0",    "kr_rowBet1",    "kr_rowBet2",   "kr_columnBet0",
                          "kr_columnBet1", "kr_columnBet2", "kr_columnBet3"};
  const QList<int> coins{5, 10, 50, 100};
  int leftByFault = 0;

  for (int period = 0; period < 12; ++period) {
    if (!t.host->isShown(games::screens::kr)) {
      t.quiet();
      QVERIFY(t.enterFromLobby(QStringLiteral("kheloRashi_icon"), games::screens::kr));
    }
    // A fault on one call now and then, answered whenever the game next makes that call.
    if (random.bounded(4) == 0) {
      QJsonObject f{{"call", calls[random.bounded(calls.size())]},
                    {"kind", faults[random.bounded(faults.size())]},
                    {"ms", 300},
                    {"count", 1}};
      QVERIFY(!t.control(QStringLiteral("/fault"), f).isNull());
    }
    for (int second = 0; second < 120 && t.host->isShown(games::screens::kr); ++second) {
      QVERIFY(t.run(1));
      if (!t.host->isShown(games::screens::kr)) break;
      if (game->bettingOpen() && random.bounded(6) == 0) {
        t.press(QStringLiteral("kr_coin_%1").arg(coins[random.bounded(coins.size())]));
        if (random.bounded(2))
          t.press(QStringLiteral("kr_betpos%1").arg(random.bounded(12)));
        else
          t.press(lines[random.bounded(lines.size())]);
        if (random.bounded(4) == 0) t.press(QStringLiteral("kr_doubleup_btn"));
        if (random.bounded(5) == 0) t.press(QStringLiteral("kr_clear_btn"));
      }
      if (game->bettingOpen() && game->board().total() > 0 && random.bounded(8) == 0) {
        t.press(QStringLiteral("kr_bet_btn"));
        t.quiet();
        if (!t.host->isShown(games::screens::kr)) continue;  // the fault ended the visit
        const QString info = t.text(QStringLiteral("kr_info_txt"));
        const QString accepted = QStringLiteral("Your Bet has been Accepted and id is : ");
        if (info.startsWith(accepted)) tickets << info.mid(accepted.size());
      }
      if (!t.host->isShown(games::screens::kr)) break;
      if (game->bettingOpen() && !tickets.isEmpty() && random.bounded(20) == 0) {
        t.type(QStringLiteral("kr_Claim_txt"), tickets[random.bounded(tickets.size())]);
        t.press(QStringLiteral("kr_claim_btn"));
      }
      if (t.host->isShown(games::screens::kr) && random.bounded(400) == 0) t.press(QStringLiteral("kr_close"));
    }
    if (!t.host->isShown(games::screens::kr)) ++leftByFault;
    t.quiet();
    QVERIFY2(t.stage.missingNames().isEmpty(), qPrintable(t.stage.missingNames().values().join(',')));
    // Idle: no ticket in flight. The board's unsent stakes are the only difference.
    QVERIFY(!game->betSend() || !t.host->isShown(games::screens::kr));
    const auto server = t.serverCredit();
    QVERIFY(server);
    const double board = t.host->isShown(games::screens::kr) ? game->board().total() : 0;
    QVERIFY2(qFuzzyCompare(t.host->state().game_balance + board + 1, *server + 1),
             qPrintable(QStringLiteral("period %1: local %2 + board %3, server %4")
                            .arg(period)
                            .arg(t.host->state().game_balance)
                            .arg(board)
                            .arg(*server)));
  }
  qInfo("%d periods left by a fault or a close, %d tickets", leftByFault, int(tickets.size()));
}

QTEST_MAIN(TestKheloRashiSoak)
#include "tst_khelo_rashi_soak.moc"
