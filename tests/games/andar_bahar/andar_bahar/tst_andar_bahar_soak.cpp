// Many Andar Bahar periods of random play against the stand-in on virtual time and its held clock: stakes on any of
// the 24 positions, tickets bought or sent by themselves, claims, leaving and coming back, and
// faults injected at random on the game's calls. After every period no handler of the game has
// acted off its screen, and once the game is idle the terminal's balance is the server's.
#include "games/andar_bahar/andar_bahar/andar_bahar_table.h"
#include "tests/support/terminal/every_game.h"
#include "shell/host/screens.h"
#include "tests/support/live/live_terminal.h"
#include "tests/support/soak/soak_seed.h"

#include <QJsonObject>
#include <QRandomGenerator>
#include <QtTest>

using testsupport::LiveTerminal;
using testsupport::StandinProcess;

namespace {

constexpr int kPeriods = 8;
constexpr int kCycle = 90;
const QString kAccepted = QStringLiteral("Your Bet Accepted with id : ");

// Names of the game's controls looked up while another screen was shown.
int offScreenLookups(LiveTerminal& t) {
  int n = 0;
  for (const QString& name : t.stage.missingNames())
    if (name.startsWith(QLatin1String("ab_")) || name.startsWith(QLatin1String("hist_")) ||
        name.endsWith(QLatin1String("_card")) || name.endsWith(QLatin1String("_glow")) ||
        name.startsWith(QLatin1String("Btn_")) || name == QLatin1String("Base_Mc"))
      ++n;
  return n;
}

bool bettingOpen(LiveTerminal& t) {
  return t.find(QStringLiteral("ab_card1")).wired(platform::Input::Press, "betting");
}

bool boardEmpty(LiveTerminal& t) {
  for (const auto& row : games::ab_positions())
    if (!t.text(row.control + QStringLiteral(".bet_txt")).isEmpty()) return false;
  return true;
}

}  // namespace

class TestAndarBaharSoak : public QObject {
  Q_OBJECT
 private slots:
  void randomPlay();
};

void TestAndarBaharSoak::randomPlay() {
  const testsupport::SoakSeed seed("AB_SOAK_SEED", 94);
  QRandomGenerator rnd(seed.value());
  StandinProcess standin(seed.standinArguments());
  QString error;
  QVERIFY2(standin.start(&error), qPrintable(error));
  LiveTerminal t(standin);
  QVERIFY(t.alignServer(kCycle, 2));
  QVERIFY(t.signIn(QStringLiteral("demo"), QStringLiteral("demo123")));
  QVERIFY(t.enterFromLobby(QStringLiteral("andarBahar_Icon"), games::screens::ab));
  const QStringList calls{"bet", "win", "take", "time", "start"};
  const QStringList kinds{"drop", "garbage", "wait", "delay", "status"};
  const auto& rows = games::ab_positions();
  QStringList tickets;
  int checked = 0;

  for (int period = 0; period < kPeriods; ++period) {
    if (!t.host->isShown(games::screens::ab)) {
      QVERIFY(t.host->isShown(shell::screens::lobby) || t.host->isShown(shell::screens::login));
      if (t.host->isShown(shell::screens::login)) QVERIFY(t.signIn(QStringLiteral("demo"), QStringLiteral("demo123")));
      const int before = offScreenLookups(t);
      QVERIFY(t.run(5));  // whatever the game had pending falls due at the lobby
      QCOMPARE(offScreenLookups(t), before);
      t.host->show(shell::screens::lobby);  // the lobby asks the balance again
      QVERIFY(t.quiet());
      QCOMPARE(t.serverCredit(), t.host->state().game_balance);
      // A fault armed for the game's own restart, which the player's leaving left unused, must not
      // meet the way back in: that start request is the launcher's, whose failures keep the
      // player in the lobby (tested with the launchers).
      QVERIFY(!t.control(QStringLiteral("/fault"), {{"call", "start"}, {"kind", "delay"}, {"count", 0}}).isNull());
      QVERIFY2(t.enterFromLobby(QStringLiteral("andarBahar_Icon"), games::screens::ab),
               qPrintable(QStringLiteral("period %1: the game could not be entered again").arg(period)));
    }
    if (rnd.bounded(3) == 0) {
      const QJsonObject fault{{"call", calls.at(rnd.bounded(calls.size()))},
                              {"kind", kinds.at(rnd.bounded(kinds.size()))},
                              {"ms", 1500},
                              {"status", 500},
                              {"count", 1}};
      QVERIFY(!t.control(QStringLiteral("/fault"), fault).isNull());
    }
    for (int s = 0; s < kCycle + 20 && t.host->isShown(games::screens::ab); ++s) {
      if (bettingOpen(t)) {
        switch (rnd.bounded(12)) {
          case 0:
          case 1:
          case 2:
            t.press(QStringLiteral("ab_coin_%1").arg(QList<int>{5, 10, 50, 100}.at(rnd.bounded(4))));
            t.press(rows.at(rnd.bounded(rows.size())).control);
            break;
          case 3:
            t.press(QStringLiteral("ab_bet_btn"));
            break;
          case 4:
            t.press(QStringLiteral("ab_print_enable_btn"));
            break;
          case 5:
            if (!tickets.isEmpty()) {
              t.type(QStringLiteral("ab_Claim_txt"), tickets.at(rnd.bounded(tickets.size())));
              t.press(QStringLiteral("ab_claim_btn"));
            }
            break;
          case 6:
            t.press(rnd.bounded(2) ? QStringLiteral("ab_double_btn") : QStringLiteral("ab_repeat_btn"));
            break;
          case 7:
            t.press(QStringLiteral("ab_clear_btn"));
            break;
          case 8:
            if (rnd.bounded(10) == 0) t.press(QStringLiteral("ab_back_lobby"));
            break;
          default:
            break;
        }
        QVERIFY(t.quiet());
        if (!t.host->isShown(games::screens::ab)) break;
        const QString info = t.text(QStringLiteral("ab_info_txt"));
        if (info.startsWith(kAccepted) && !tickets.contains(info.mid(kAccepted.size())))
          tickets << info.mid(kAccepted.size());
      }
      QVERIFY(t.run(1));
    }
    if (t.host->isShown(games::screens::ab)) {
      // The next period open with an empty board: the game is idle.
      for (int s = 0; s < 40 && !bettingOpen(t); ++s) QVERIFY(t.run(1));
      if (t.host->isShown(games::screens::ab) && bettingOpen(t) && boardEmpty(t) && t.quiet()) {
        QCOMPARE(t.serverCredit(), t.host->state().game_balance);
        ++checked;
      }
    }
  }
  QVERIFY2(offScreenLookups(t) == 0, qPrintable(QStringList(t.stage.missingNames().values()).join(", ")));
  QVERIFY(checked > 0);
  QVERIFY(!tickets.isEmpty());
  qInfo("%d periods compared, %d tickets", checked, int(tickets.size()));
}

QTEST_MAIN(TestAndarBaharSoak)
#include "tst_andar_bahar_soak.moc"
