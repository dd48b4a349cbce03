// Fun Target on the real clock against the stand-in, as a player meets it: signed in, the
// terminal sits at the lobby a while, then enters a few seconds before the draw. The countdown
// shown is the server's, and the wheel lands on the number drawn. Virtual time cannot show a
// clock that falls behind while nothing runs, so this path runs in real time.
#include "games/number_wheels/fun_target/fun_target.h"
#include "tests/support/terminal/every_game.h"
#include "shell/host/screens.h"
#include "tests/support/live/live_terminal.h"

#include <QJsonObject>
#include <QtTest>

using testsupport::LiveTerminal;
using testsupport::StandinProcess;

namespace {

constexpr int kCycle = 180;
constexpr int kIdleMs = 8000;
constexpr int kLeftAtEntry = 14;

}  // namespace

class TestFunTargetRealClock : public QObject {
  Q_OBJECT
 private slots:
  void drawAfterIdleAtLobby();
};

void TestFunTargetRealClock::drawAfterIdleAtLobby() {
  StandinProcess standin;
  QString error;
  QVERIFY2(standin.start(&error), qPrintable(error));
  LiveTerminal t(standin, LiveTerminal::Clock::Real);
  QVERIFY(t.signIn(QStringLiteral("demo"), QStringLiteral("demo123")));
  QTest::qWait(kIdleMs);  // the lobby with nothing scheduled

  QVERIFY(t.alignServer(kCycle, kCycle - kLeftAtEntry));
  QVERIFY(t.enterFromLobby(QStringLiteral("funtarget_icon"), games::screens::fortune));
  // Drawn: a number the history does not already start with, so the landing is this draw's.
  const int drawn = t.text(QStringLiteral("hst_0")).toInt() % 9 + 1;
  QVERIFY(!t.control(QStringLiteral("/draw"), {{"game_id", "118"}, {"number", drawn}}).isNull());

  // Each second until the draw the countdown shown is the server's seconds left.
  QString fault;
  const int compared = t.compareCountdown(QStringLiteral("fortune_time_txt"), kCycle, kLeftAtEntry, &fault);
  QVERIFY2(compared >= 0, qPrintable(fault));
  QVERIFY2(compared >= kLeftAtEntry - 4, qPrintable(QString::number(compared)));

  // The spin ends on the drawn number, in the history and on the wheel, and the game stays.
  const double angle = games::fortune_wheelAngle[drawn];
  QTRY_VERIFY_WITH_TIMEOUT(t.text(QStringLiteral("hst_0")) == QString::number(drawn) &&
                               t.find(QStringLiteral("fortune_wheel")).rotation() == angle,
                           40000);
  QVERIFY(t.host->isShown(games::screens::fortune));
  QTest::qWait(1000);
  QCOMPARE(t.find(QStringLiteral("fortune_wheel")).rotation(), angle);  // at rest
  QVERIFY(t.host->isShown(games::screens::fortune));
}

QTEST_MAIN(TestFunTargetRealClock)
#include "tst_fun_target_real_clock.moc"
