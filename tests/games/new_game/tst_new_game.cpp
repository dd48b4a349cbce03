// A game added from the README's checklist alone (its folder, its definition, one line in a
// list): a test lobby that defines it offers its tile, starts it through the server, enters its
// screen with its countdown running, takes stakes on its cells and gives them back on leaving,
// its draw cycle asks its result, and the start-up resets its group.
#include "shell/host/host.h"
#include "shell/launchers/game_definition.h"
#include "shell/lobby/lobby.h"
#include "shell/lobby/lobby_design.h"
#include "shell/startup/startup.h"
#include "tests/games/new_game/lucky_three/lucky_three.h"
#include "tests/shell/lobby/lobby_fixture.h"

#include <QJsonArray>
#include <QTest>

using namespace testsupport;

namespace {

// The test lobby's list of games: the made-up game alone.
struct TestLobby {
  TestTerminal t{false};
  TestLobby() {
    for (const auto& g : {games::luckyThreeDefinition()}) shell::defineGame(*t.host, g);
    shell::installLogin(*t.host);
    shell::installLobby(*t.host);
    shell::installGames(*t.host);
    enterLobby(t);
  }
  bool enter(const QJsonObject& reply) { return t.press("luckyThree_icon") && t.answerLast("start", json(reply)); }
};

QJsonObject start(double elapsed, const QJsonArray& limits) {
  return {{"status", true},
          {"credit", "500"},
          {"time", elapsed},
          {"next_draw", "2026-12-27 21:05:09"},
          {"max_limit", limits}};
}

}  // namespace

class TestNewGame : public QObject {
  Q_OBJECT
 private slots:
  void registeredFromItsDefinition();
  void enteredFromTheLobby_data();
  void enteredFromTheLobby();
  void itsDrawCycleAsksItsResult();
  void startUpResetsItsGroup();
};

void TestNewGame::registeredFromItsDefinition() {
  TestLobby l;
  QVERIFY(l.t.find("luckyThree_icon").visible());
  QCOMPARE(shell::fixedIcons(*l.t.host), (QStringList{"luckyThree_icon", "cardRoulette"}));
  QVERIFY(shell::switchableIcons(*l.t.host).isEmpty());
  QCOMPARE(l.t.host->screenTitle(games::screens::lucky), QStringLiteral("Lucky Three"));
  const shell::GameEntry* e = l.t.host->gameById("901");
  QVERIFY(e);
  QCOMPARE(e->screen, games::screens::lucky);
  QCOMPARE(e->claimField, QStringLiteral("lucky_claim_txt"));
  QVERIFY(l.t.stage.hasDesign(games::screens::lucky));
  QVERIFY(l.t.stage.missingNames().isEmpty());
}

void TestNewGame::enteredFromTheLobby_data() {
  QTest::addColumn<double>("elapsed");
  QTest::addColumn<QString>("timeShown");  // a second after entry
  QTest::addColumn<QList<int>>("cells");   // pressed in turn
  QTest::addColumn<QList<double>>("stakes");
  QTest::newRow("fresh period") << 0.0 << "59" << QList<int>{0, 0, 2} << QList<double>{2, 0, 1};
  QTest::newRow("late entry") << 45.0 << "14" << QList<int>{1} << QList<double>{0, 1, 0};
  // A limits list shorter than the board leaves the last cell without a limit: it takes nothing.
  QTest::newRow("short limits") << 10.0 << "49" << QList<int>{2, 1} << QList<double>{0, 1, 0};
  // The limit of a cell stops its stakes there.
  QTest::newRow("at the limit") << 0.0 << "59" << QList<int>{0, 0, 0, 0} << QList<double>{3, 0, 0};
}

void TestNewGame::enteredFromTheLobby() {
  QFETCH(double, elapsed);
  QFETCH(QString, timeShown);
  QFETCH(QList<int>, cells);
  QFETCH(QList<double>, stakes);
  TestLobby l;
  QVERIFY(l.t.press("luckyThree_icon"));
  const int req = l.t.lastRequest("start");
  QVERIFY(req >= 0);
  QCOMPARE(l.t.http.requests()[req].field("game_id"), QStringLiteral("901"));
  const QJsonArray limits =
      QTest::currentDataTag() == QByteArray("short limits") ? QJsonArray{3, 3} : QJsonArray{3, 3, 3};
  QVERIFY(l.t.answerLast("start", json(start(elapsed, limits))));
  QVERIFY(l.t.host->isShown(games::screens::lucky));
  l.t.scheduler.advance(1000);
  QCOMPARE(l.t.find("lucky_time_txt").text(), timeShown);

  for (int c : cells) QVERIFY(l.t.press(QStringLiteral("lucky_cell%1").arg(c)));
  double total = 0;
  for (int i = 0; i < 3; ++i) {
    QCOMPARE(l.t.find(QStringLiteral("lucky_stake%1").arg(i)).text(), QString::number(stakes[i]));
    total += stakes[i];
  }
  QCOMPARE(l.t.state().game_balance, 500 - total);

  // Leaving gives the stakes back.
  QVERIFY(l.t.press("lucky_close"));
  QVERIFY(l.t.host->isShown(shell::screens::lobby));
  QCOMPARE(l.t.state().game_balance, 500.0);
}

void TestNewGame::itsDrawCycleAsksItsResult() {
  TestLobby l;
  QVERIFY(l.enter(start(45, {3, 3, 3})));
  QVERIFY(l.t.press("lucky_cell0"));
  QCOMPARE(l.t.lastRequest("win"), -1);
  l.t.scheduler.advance(10000);  // the ask mark, 5 s before the draw
  const int req = l.t.lastRequest("win");
  QVERIFY(req >= 0);
  QCOMPARE(l.t.http.requests()[req].field("game_id"), QStringLiteral("901"));
  // Betting closed at its mark: a press stakes nothing.
  QVERIFY(l.t.press("lucky_cell1"));
  QCOMPARE(l.t.find("lucky_stake1").text(), QStringLiteral("0"));
  QCOMPARE(l.t.state().game_balance, 499.0);
}

void TestNewGame::startUpResetsItsGroup() {
  TestLobby l;
  QVERIFY(l.enter(start(0, {3, 3, 3})));
  auto& g = l.t.host->instance<games::LuckyGroup>();
  QVERIFY(g.luckyTimer.running());
  QCOMPARE(g.lucky_maxValues.size(), 3);
  l.t.host->show(shell::screens::login);
  QVERIFY(!g.luckyTimer.running());
  QCOMPARE(g.lucky_time_left, 0.0);
  QVERIFY(g.lucky_maxValues.isEmpty());
}

QTEST_MAIN(TestNewGame)
#include "tst_new_game.moc"
