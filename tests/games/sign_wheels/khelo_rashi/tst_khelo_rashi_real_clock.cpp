// Khelo Rashi on the real clock against the stand-in: signed in, the terminal idles at the lobby,
// then enters a few seconds before the draw. The seconds shown are the server's, and the wheel
// comes to rest on the sign drawn. Virtual time cannot show a clock that falls behind while
// nothing runs, so this path runs in real time.
#include "games/sign_wheels/khelo_rashi/khelo_rashi.h"
#include "tests/support/terminal/every_game.h"
#include "shell/host/screens.h"
#include "tests/support/live/live_terminal.h"

#include <QJsonObject>
#include <QtTest>

using testsupport::LiveTerminal;
using testsupport::StandinProcess;

namespace {

constexpr int kCycle = 120;
constexpr int kIdleMs = 8000;
constexpr int kLeftAtEntry = 14;

}  // namespace

class TestKheloRashiRealClock : public QObject {
  Q_OBJECT
 private slots:
  void drawAfterIdleAtLobby();
};

void TestKheloRashiRealClock::drawAfterIdleAtLobby() {
  StandinProcess standin;
  QString error;
  QVERIFY2(standin.start(&error), qPrintable(error));
  LiveTerminal t(standin, LiveTerminal::Clock::Real);
  QVERIFY(t.signIn(QStringLiteral("demo"), QStringLiteral("demo123")));
  QTest::qWait(kIdleMs);  // the lobby with nothing scheduled

  QVERIFY(t.alignServer(kCycle, kCycle - kLeftAtEntry));
  QVERIFY(t.enterFromLobby(QStringLiteral("kheloRashi_icon"), games::screens::kr));
  const int drawn = (static_cast<int>(testsupport::gameGroups(*t.host).kr.kr_win_position) + 5) % games::kSigns;
  QVERIFY(!t.control(QStringLiteral("/draw"), {{"game_id", "102"}, {"number", drawn}}).isNull());

  // Each second until the draw the countdown shown is the server's seconds left.
  QString fault;
  const int compared = t.compareCountdown(QStringLiteral("kr_Timer_txt"), kCycle, kLeftAtEntry, &fault);
  QVERIFY2(compared >= 0, qPrintable(fault));
  QVERIFY2(compared >= kLeftAtEntry - 4, qPrintable(QString::number(compared)));

  const double rest = games::displayAngle(games::sign(drawn).restAngle);
  QTRY_VERIFY_WITH_TIMEOUT(t.find(QStringLiteral("kr_betpos%1").arg(drawn)).look() == 3, 20000);
  QCOMPARE(t.find(QStringLiteral("kr_Wheel")).rotation(), rest);
  QTRY_VERIFY_WITH_TIMEOUT(games::kheloRashi(*t.host)->bettingOpen(), 8000);
  QVERIFY(t.host->isShown(games::screens::kr));
  QCOMPARE(t.find(QStringLiteral("kr_Wheel")).rotation(), rest);
  QCOMPARE(t.serverCredit(), t.host->state().game_balance);
}

QTEST_MAIN(TestKheloRashiRealClock)
#include "tst_khelo_rashi_real_clock.moc"
