// Double Chance on the real clock against the stand-in, as a player meets it: signed in, the
// terminal sits at the lobby a while, then enters a few seconds before the draw. The countdown
// shown is the server's, and both wheels land on the number drawn.
#include "games/number_wheels/double_chance/twin_wheels.h"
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
constexpr int kLeftAtEntry = 16;

}  // namespace

class TestDoubleChanceRealClock : public QObject {
  Q_OBJECT
 private slots:
  void drawAfterIdleAtLobby();
};

void TestDoubleChanceRealClock::drawAfterIdleAtLobby() {
  StandinProcess standin;
  QString error;
  QVERIFY2(standin.start(&error), qPrintable(error));
  LiveTerminal t(standin, LiveTerminal::Clock::Real);
  QVERIFY(t.signIn(QStringLiteral("demo"), QStringLiteral("demo123")));
  QTest::qWait(kIdleMs);  // the lobby with nothing scheduled

  QVERIFY(t.alignServer(kCycle, kCycle - kLeftAtEntry));
  QVERIFY(t.enterFromLobby(QStringLiteral("Tamba_DoubleChance"), games::screens::doubles));
  // Drawn: a number the history does not already start with, so the landing is this draw's.
  const int drawn = (t.text(QStringLiteral("double_hst_0")).toInt() + 37) % 100;
  QVERIFY(!t.control(QStringLiteral("/draw"), {{"game_id", "30"}, {"number", drawn}}).isNull());

  // Each second until the draw the countdown shown is the server's seconds left.
  QString fault;
  const int compared = t.compareCountdown(QStringLiteral("double_time_txt"), kCycle, kLeftAtEntry, &fault);
  QVERIFY2(compared >= 0, qPrintable(fault));
  QVERIFY2(compared >= kLeftAtEntry - 4, qPrintable(QString::number(compared)));

  const double tens = games::double_last_posArr1[drawn / 10];
  const double units = games::double_last_posArr2[drawn % 10];
  QTRY_VERIFY_WITH_TIMEOUT(t.text(QStringLiteral("double_hst_0")) == QString::number(drawn) &&
                               t.find(QStringLiteral("double_wheel1")).rotation() == tens &&
                               t.find(QStringLiteral("double_wheel2")).rotation() == units,
                           40000);
  QVERIFY(t.host->isShown(games::screens::doubles));
  QTRY_VERIFY_WITH_TIMEOUT(t.find(QStringLiteral("wheel_arrow")).visible(), 3000);
  QCOMPARE(t.find(QStringLiteral("doubleCenter")).child("box").child("txt").text(),
           QStringLiteral("%1%2").arg(drawn / 10).arg(drawn % 10));
  QVERIFY(t.host->isShown(games::screens::doubles));
}

QTEST_MAIN(TestDoubleChanceRealClock)
#include "tst_double_chance_real_clock.moc"
