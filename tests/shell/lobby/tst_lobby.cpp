// The lobby's set-up, icon packing, icon presses and network-error pop-up.
#include "tests/support/terminal/every_game.h"
#include "shell/lobby/lobby_design.h"
#include "tests/shell/lobby/lobby_fixture.h"

#include <QCoreApplication>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QTest>

using namespace testsupport;

namespace {

// The laid-out slot of each switchable icon, read from a fresh lobby with all five shown.
QList<double> laidOutSlots() {
  // Reads positions from a terminal of its own, so the caller's terminal is still free to pack its
  // icons differently. The list follows the order of switchableIcons, so index 0 is the leftmost
  // entry of the packing order and packing() can use slot numbers as indexes.
  TestTerminal t;
  enterLobby(t, 0);
  QList<double> xs;
  for (const QString& n : shell::switchableIcons(*t.host)) xs << t.find(n).x();
  return xs;
}

}  // namespace

// Qt Test runs each private slot as a test and calls a slot with a _data twin once per row of that
// twin. Every test builds its own TestTerminal, so no requests, quit flag or switches carry over
// from one test or row to the next.
class TestLobby : public QObject {
  Q_OBJECT
 private slots:
  void setUpShowsTheRecord_data();
  void setUpShowsTheRecord();
  void packing_data();
  void packing();
  void onePressOneRequestAfterThreeVisits();
  void cardRouletteStartsNothing();
  void classicIconShowsItsScreen();
  void networkErrorPopup();
  void networkErrorPopupBlocksNothingElse();
  void exitQuits();
};

void TestLobby::setUpShowsTheRecord_data() {
  QTest::addColumn<double>("balance");
  QTest::addColumn<QString>("shown");
  QTest::newRow("whole") << 300.0 << "300";
  QTest::newRow("one decimal") << 250.5 << "250.5";
  QTest::newRow("two decimals") << 99.25 << "99.25";
  QTest::newRow("zero") << 0.0 << "0";
}

void TestLobby::setUpShowsTheRecord() {
  QFETCH(double, balance);
  QFETCH(QString, shown);
  TestTerminal t;
  t.state().user_name = "demo";
  t.state().admin_message = "Happy hour";
  t.state().game_balance = balance;
  // Both flags are raised before the lobby is shown, so finding them false afterwards proves that
  // showing it lowered them.
  auto& abc = testsupport::gameGroups(*t.host).abc;
  abc.server_value_recieved = abc.socket_value_recieved = true;
  int stops = 0;
  t.sounds.setObserver([&](const platform::SoundEvent& e) { stops += e.kind == platform::SoundEvent::Kind::StopAll; });
  t.host->show(shell::screens::lobby);
  // The observer writes to stops by reference, and stops is destroyed before t because it is
  // declared later. Dropping the observer here, ahead of checks that may return early, keeps a
  // sound during teardown from writing to a dead counter.
  t.sounds.setObserver({});
  QVERIFY(stops >= 1);
  QVERIFY(!abc.server_value_recieved);
  QVERIFY(!abc.socket_value_recieved);
  QCOMPARE(t.find("balance_txt").text(), shown);
  QCOMPARE(t.find("user_name_txt").text(), QString("demo"));
  QCOMPARE(t.find("mainmarkup.markup.admin_message_txt").text(), QString("Happy hour"));
  QVERIFY(!t.find("errorPopup").visible());
  QVERIFY(!t.find("changePwd_window").visible());
  QVERIFY(!t.find("transfer_page").visible());
  QCOMPARE(t.http.indexesOf("credit").size(), 1);
  QVERIFY(t.stage.missingNames().isEmpty());
}

void TestLobby::packing_data() {
  QTest::addColumn<QList<double>>("switches");  // joker, sixteen, fiftytwo, double, sorat
  QTest::addColumn<QList<int>>("slotOf");       // slot each icon takes, -1 hidden
  QTest::newRow("all shown stay put") << QList<double>{0, 0, 0, 0, 0} << QList<int>{0, 1, 2, 3, 4};
  QTest::newRow("only titli sorat") << QList<double>{1, 1, 1, 1, 0} << QList<int>{-1, -1, -1, -1, 0};
  // Shown icons close up over hidden ones and keep their order: sixteen, second in the list, moves
  // to slot 0, and double, fourth in the list, to slot 1.
  QTest::newRow("16 card and double chance") << QList<double>{1, 0, 1, 0, 1} << QList<int>{-1, 0, -1, 1, -1};
  // Zero alone shows an icon; other values hide it, so only sixteen and sorat remain, in slots 0
  // and 1.
  QTest::newRow("2 and -1 hide as 1 does") << QList<double>{2, 0, -1, 1, 0} << QList<int>{-1, 0, -1, -1, 1};
  QTest::newRow("none shown") << QList<double>{1, 1, 1, 1, 1} << QList<int>{-1, -1, -1, -1, -1};
}

void TestLobby::packing() {
  QFETCH(QList<double>, switches);
  QFETCH(QList<int>, slotOf);
  const QList<double> places = laidOutSlots();
  TestTerminal t;
  // The switches are set one by one because enterLobby gives all five the same value. They must be
  // in place before show, which does the packing.
  auto& s = t.state();
  s.jokercard_active = switches[0];
  s.sixteen_active = switches[1];
  s.fiftytwo_active = switches[2];
  s.doublechance_active = switches[3];
  s.sorat_active = switches[4];
  t.host->show(shell::screens::lobby);
  const QStringList icons = shell::switchableIcons(*t.host);
  const double y = t.find(icons[0]).y();
  for (int i = 0; i < icons.size(); ++i) {
    auto icon = t.find(icons[i]);
    QCOMPARE(icon.visible(), slotOf[i] >= 0);
    // A hidden icon's x is left unchecked, since it has no slot; its y must still match the row.
    if (slotOf[i] >= 0) QCOMPARE(icon.x(), places[slotOf[i]]);
    QCOMPARE(icon.y(), y);
  }
  // active_games must list the shown icons alone, in packing order, and be empty when all five are
  // hidden.
  QList<QString> expected;
  for (int i = 0; i < icons.size(); ++i)
    if (slotOf[i] >= 0) expected << icons[i];
  QCOMPARE(shell::lobbyOf(*t.host)->active_games, QStringList(expected));
}

void TestLobby::onePressOneRequestAfterThreeVisits() {
  TestTerminal t;
  for (int i = 0; i < 3; ++i) enterLobby(t);
  // Counting from here isolates the press. If each visit added another press handler, three visits
  // would make one press send three requests instead of one.
  const int before = t.http.indexesOf("start").size();
  QVERIFY(t.press("Tamba_Horse"));
  QCOMPARE(t.http.indexesOf("start").size(), before + 1);
  QVERIFY(t.press("Tamba_Horse"));
  QCOMPARE(t.http.indexesOf("start").size(), before + 2);  // no busy flag: each press asks
  t.click("changePwd");
  t.type("crntpassword", "a");
  t.type("newpassword", "b");
  t.type("confirmpassword", "b");
  QVERIFY(t.press("changepassword_btn"));
  QCOMPARE(t.http.indexesOf("changepassword").size(), 1);
  t.press("transferBtn");
  QCOMPARE(t.http.indexesOf("gettransfers").size(), 1);
}

void TestLobby::cardRouletteStartsNothing() {
  TestTerminal t;
  enterLobby(t);
  // Counts requests of every kind, so a press that sent anything at all would fail the test.
  const auto count = t.http.count();
  QVERIFY(t.press("cardRoulette"));
  QCOMPARE(t.http.count(), count);
  QCOMPARE(t.host->shown(), QString("lobby"));
}

void TestLobby::classicIconShowsItsScreen() {
  TestTerminal t;
  enterLobby(t);
  const auto count = t.http.indexesOf("start").size();
  QVERIFY(t.press("AB_Prime_icon"));
  QCOMPARE(t.host->shown(), QString("abc"));
  QCOMPARE(t.http.indexesOf("start").size(), count);
}

void TestLobby::networkErrorPopup() {
  TestTerminal t;
  enterLobby(t);
  QVERIFY(t.press("pingPong_btn"));
  // The press leaves a start request waiting, and failing that very request is what brings up the
  // pop-up.
  QVERIFY(t.http.fail("down", t.lastRequest("start")));
  QVERIFY(t.find("errorPopup").visible());
  QVERIFY(!t.kiosk.quitted);
  const auto count = t.http.count();
  QVERIFY(t.press("okBtn"));
  QVERIFY(t.kiosk.quitted);
  QCOMPARE(t.http.count(), count);  // nothing sent on the way out
  // The next visit hides it again.
  enterLobby(t);
  QVERIFY(!t.find("errorPopup").visible());
}

// A press as the pointer gives it: the scene finds what lies under the point.
void pressAt(TestTerminal& t, QPointF at) {
  QGraphicsSceneMouseEvent e(QEvent::GraphicsSceneMousePress);
  e.setScenePos(at);
  e.setButton(Qt::LeftButton);
  e.setButtons(Qt::LeftButton);
  // sendEvent delivers before it returns, so the event can live on the stack and the caller can
  // check the outcome straight away.
  QCoreApplication::sendEvent(t.stage.scene(), &e);
  QGraphicsSceneMouseEvent up(QEvent::GraphicsSceneMouseRelease);
  up.setScenePos(at);
  up.setButton(Qt::LeftButton);
  QCoreApplication::sendEvent(t.stage.scene(), &up);
}

// The pop-up shows over the lobby without a shade: the icons beside it still take presses.
void TestLobby::networkErrorPopupBlocksNothingElse() {
  TestTerminal t;
  enterLobby(t);
  QVERIFY(t.press("pingPong_btn"));
  QVERIFY(t.http.fail("down", t.lastRequest("start")));
  QVERIFY(t.find("errorPopup").visible());
  const QRectF panel = t.find("error_panel").node()->sceneBoundingRect();
  int pressed = 0;
  for (const QString& icon : shell::switchableIcons(*t.host) + shell::fixedIcons(*t.host)) {
    if (icon == "AB_Prime_icon" || icon == "cardRoulette") continue;  // these send no start
    // The icon's middle, or its name plate when the panel covers the middle.
    const QRectF r = t.find(icon).node()->sceneBoundingRect();
    QPointF at = r.center();
    // For example, an icon whose bottom edge is at y 400 is pressed at y 375. If the panel covers
    // that point too, the icon is skipped below.
    if (panel.contains(at)) at.setY(r.bottom() - 25);
    if (!t.find(icon).visible() || panel.contains(at)) continue;
    const auto before = t.http.indexesOf("start").size();
    pressAt(t, at);
    QVERIFY2(t.http.indexesOf("start").size() == before + 1, qPrintable(icon));
    ++pressed;
  }
  // Icons can be skipped, so without this minimum the loop could pass having pressed nothing.
  QVERIFY2(pressed >= 5, qPrintable(QString::number(pressed)));
  QVERIFY(t.find("errorPopup").visible());
  // A window opened from the lobby comes over the pop-up.
  pressAt(t, t.find("transferBtn").node()->sceneBoundingRect().center());
  QVERIFY(t.find("transfer_page").visible());
  const QGraphicsItem* top = t.stage.scene()->itemAt(panel.center(), QTransform());
  // itemAt gives the topmost item, which may be a child deep inside the page, hence the ancestor
  // test; it gives null where nothing lies under the point.
  QVERIFY(top && t.find("transfer_page").node()->isAncestorOf(top));
  // The page covers the middle of the panel, and pressAt reaches only what is on top, so it is
  // closed before okBtn is pressed by position.
  QVERIFY(t.press("closeFromtransfer"));
  QVERIFY(!t.kiosk.quitted);
  pressAt(t, t.find("okBtn").node()->sceneBoundingRect().center());
  QVERIFY(t.kiosk.quitted);
}

void TestLobby::exitQuits() {
  TestTerminal t;
  enterLobby(t);
  QVERIFY(t.press("closeLobby"));
  QVERIFY(t.kiosk.quitted);
}

// Supplies main, which runs the slots of TestLobby. The moc include after it is needed because the
// Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TestLobby)
#include "tst_lobby.moc"
