// Horse Race on the real clock against the stand-in, as a player meets it: signed in, the
// terminal sits at the lobby a while, then enters a few seconds before betting closes, buys a
// ticket on the horse that will win, watches the race to its photo finish and claims the win
// once the next period has begun. Virtual time cannot show a clock that falls behind while
// nothing runs, so this path runs in real time.
#include "platform/capture/capture.h"
#include "tests/support/live/board_visit.h"

#include <QJsonObject>
#include <QtTest>

using testsupport::BoardVisit;
using testsupport::LiveTerminal;
using testsupport::StandinProcess;

namespace {

constexpr int kIdleMs = 8000;
constexpr int kLeftAtEntry = 18;

QString money(double v) { return QString::number(v, 'f', 2); }

// The countdown's bare seconds; -1 while it shows something else.
int shownLeft(LiveTerminal& t, const BoardVisit& v) {
  bool ok = false;
  const int s = t.text(v.clock).toInt(&ok);
  return ok ? s : -1;
}

}  // namespace

class TestHorseRaceRealClock : public QObject {
  Q_OBJECT
 private slots:
  void raceAfterIdleAtLobby();
};

void TestHorseRaceRealClock::raceAfterIdleAtLobby() {
  const BoardVisit v = testsupport::horseRaceVisit();
  StandinProcess standin;
  QString error;
  QVERIFY2(standin.start(&error), qPrintable(error));
  LiveTerminal t(standin, LiveTerminal::Clock::Real);
  QVERIFY(t.signIn(QStringLiteral("demo"), QStringLiteral("demo123")));
  QTest::qWait(kIdleMs);  // the lobby with nothing scheduled

  QVERIFY(t.alignServer(v.cycle, v.cycle - kLeftAtEntry));
  QVERIFY(t.enterFromLobby(v.icon, v.screen));
  const double start = t.host->state().game_balance;
  const QString drawNumber = t.text(QStringLiteral("hrse_unique_id_txt"));
  QVERIFY(!t.control(QStringLiteral("/draw"), {{"game_id", v.gameId}, {"number", 5}, {"multiplier", 1}}).isNull());
  if (t.find(v.claimToggle).look() == 2) t.press(v.claimToggle);  // the win waits for a claim
  QVERIFY(t.click(v.coin.arg(10)));
  QVERIFY(t.press(v.pos(5)));
  QVERIFY(t.press(v.buy));
  QVERIFY(t.quiet());
  const QString ticket = v.ticketId(t);
  QVERIFY2(!ticket.isEmpty(), qPrintable(t.text(v.strip)));
  QCOMPARE(t.serverCredit(), start - 10);

  // The countdown shown is the server's, through the closing seconds too.
  int compared = 0;
  while (true) {
    const int shown = shownLeft(t, v);
    const int server = t.serverSecondsLeft(v.cycle);
    QVERIFY(server >= 0);
    if (server > kLeftAtEntry || server <= 1) break;
    QVERIFY2(std::abs(shown - server) <= 1,
             qPrintable(QStringLiteral("shown %1 s, the server has %2 s left").arg(shown).arg(server)));
    ++compared;
    QTest::qWait(1000);
  }
  QVERIFY2(compared >= kLeftAtEntry - 6, qPrintable(QString::number(compared)));

  // The race starts with the countdown's end and finishes on the drawn horse.
  QTRY_VERIFY_WITH_TIMEOUT(t.find(QStringLiteral("movingBaground")).playing(), 5000);
  QTRY_VERIFY_WITH_TIMEOUT(t.find(QStringLiteral("pointer_winner")).visible(), 25000);
  QCOMPARE(t.find(QStringLiteral("horse_5")).x(), 675.0);
  QCOMPARE(t.text(QStringLiteral("pointer_winner_txt")), QStringLiteral("6"));
  QTRY_VERIFY_WITH_TIMEOUT(t.find(QStringLiteral("horse_baground.winner_icon")).visible(), 5000);
  QCOMPARE(t.text(v.winText), QStringLiteral("You Won 90"));
  QCOMPARE(platform::heldPicture(*t.find(QStringLiteral("horse_baground.winner_icon.snap_shot")).node()).size(),
           QSize(600, 600));

  // The next period comes from the server: its draw number, its history, its countdown, betting open.
  QTRY_VERIFY_WITH_TIMEOUT(t.text(QStringLiteral("hrse_unique_id_txt")) != drawNumber, 10000);
  QVERIFY(v.bettingOpen(t));
  QCOMPARE(t.find(v.history).look(), 6);
  // Read across a tick or two: a loaded machine may show the reply's second a moment late.
  QTRY_VERIFY_WITH_TIMEOUT(std::abs(shownLeft(t, v) - t.serverSecondsLeft(v.cycle)) <= 1, 3000);
  QCOMPARE(t.serverCredit(), t.host->state().game_balance);

  QVERIFY(t.type(v.claimField, ticket));
  QVERIFY(t.press(v.claimButton));
  QVERIFY(t.quiet());
  QCOMPARE(t.text(v.popupText), QStringLiteral("Win points : 90"));
  QCOMPARE(t.text(v.balance), money(start - 10 + 90));
  QVERIFY(t.type(v.claimField, ticket));
  QVERIFY(t.press(v.claimButton));
  QVERIFY(t.quiet());
  QCOMPARE(t.text(v.strip), QStringLiteral("Ticket already claimed"));
  QVERIFY(t.host->isShown(v.screen));
  QCOMPARE(t.serverCredit(), t.host->state().game_balance);
}

QTEST_MAIN(TestHorseRaceRealClock)
#include "tst_horse_race_real_clock.moc"
