// The stage without a window: screens built from designs, controls, wiring, input routing,
// clips and rendering.
#include "platform/display/stage.h"
#include "platform/timing/scheduler.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTest>

using namespace platform;

namespace {

// The colour and rectangle are captured by value because the look is painted long after this call
// has returned.
Look box(const QColor& colour, QRectF r = QRectF(0, 0, 100, 40), const QString& label = {}) {
  return Look{label, r, [colour, r](QPainter& p) { p.fillRect(r, colour); }};
}

// Deletes the controls of screens already left. Deferred deletes are sent by name because
// processEvents() alone may leave them waiting when no event loop is running.
void settle() {
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCoreApplication::processEvents();
}

}  // namespace

// Qt Test runs init() and cleanup() around every data row, so each row starts with a new stage and
// scheduler and no test sees another's wiring or screens.
class TstStage : public QObject {
  Q_OBJECT
 private slots:
  void init();
  void cleanup();
  void findsByNamePathAndComposedName();
  void wiringTwiceIsOneWiring_data();
  void wiringTwiceIsOneWiring();
  void controlComesBackPlacedOnEveryShow();
  void sameNamedControlsKeepToTheirScreen();
  void pressTravelsControlScreenDisplay_data();
  void pressTravelsControlScreenDisplay();
  void screenChangeEndsTheOldScreensPress_data();
  void screenChangeEndsTheOldScreensPress();
  void tornDownControlGetsNothing();
  void keysGoToScreenThenDisplay();
  void clipPlaysAtFrameRateWithActions_data();
  void clipPlaysAtFrameRateWithActions();
  void clipStopsWhenItsScreenIsLeft();
  void rendersScreenToPng();

 private:
  // Declared before the stage that is built on it, so it is also destroyed after it. Its time
  // moves when a test calls advance().
  std::unique_ptr<VirtualScheduler> sched_;
  std::unique_ptr<Stage> stage_;
};

// Registers two small screens. Both hold a "balance_txt", which
// sameNamedControlsKeepToTheirScreen() relies on to tell one screen's control from the other's.
void TstStage::init() {
  sched_ = std::make_unique<VirtualScheduler>();
  stage_ = std::make_unique<Stage>(*sched_);
  stage_->addDesign("lobby", [](Node& root) {
    auto* bal = root.add("balance_txt");
    bal->setTextStyle({QRectF(0, 0, 200, 40), QFont(), Qt::white});
    bal->setText("0");
    auto* markup = root.add("mainmarkup")->add("markup");
    markup->add("admin_message_txt")->setText("welcome");
    // Makes fortune_coin_1, fortune_coin_5 and fortune_coin_10, names that callers put together
    // from a number.
    for (int v : {1, 5, 10}) root.add(QStringLiteral("fortune_coin_%1").arg(v))->addLook(box(Qt::yellow));
    auto* btn = root.add("btn");
    // Looks count from 1 in the order they are added: "off" is look 1, "on" is look 2.
    btn->addLook(box(Qt::red, QRectF(0, 0, 100, 40), "off"));
    btn->addLook(box(Qt::green, QRectF(0, 0, 100, 40), "on"));
    btn->setPos(300, 200);
    // A child inside the button, so that input can start one level below it and travel up.
    btn->add("label")->setText("Go");
  });
  stage_->addDesign("fortune", [](Node& root) {
    auto* bal = root.add("balance_txt");
    bal->setTextStyle({QRectF(0, 0, 200, 40), QFont(), Qt::white});
    bal->setText("0");
    root.add("wheel")->addLook(box(Qt::blue));
  });
}

// The stage goes before the scheduler it refers to, and the deletes it leaves pending are run last
// so that none reaches the next test.
void TstStage::cleanup() {
  stage_.reset();
  sched_.reset();
  settle();
}

void TstStage::findsByNamePathAndComposedName() {
  stage_->show("lobby");
  QCOMPARE(stage_->find("mainmarkup.markup.admin_message_txt").text(), QStringLiteral("welcome"));
  QCOMPARE(stage_->find("admin_message_txt").text(), QStringLiteral("welcome"));
  QVERIFY(stage_->find(QStringLiteral("fortune_coin_") + QString::number(5)));
  QVERIFY(stage_->find("btn.label"));
  // Checked before the failed lookups below, since each of those adds to the list.
  QVERIFY(stage_->missingNames().isEmpty());
  QVERIFY(!stage_->find("mainmarkup.admin_message_txt"));  // a path names every step
  QVERIFY(!stage_->find("nothing_here"));
  // Both failed lookups are recorded, each under the name of the screen shown at the time.
  QCOMPARE(stage_->missingNames().size(), 2);
  QVERIFY(stage_->missingNames().contains("lobby:nothing_here"));
}

void TstStage::wiringTwiceIsOneWiring_data() {
  QTest::addColumn<QString>("where");
  QTest::newRow("control") << "control";
  QTest::newRow("screen") << "screen";
  QTest::newRow("display") << "display";
}

// Every press is delivered to the button, whichever level is wired. It travels on to the screen
// and the display, so the same counts hold for all three rows.
void TstStage::wiringTwiceIsOneWiring() {
  QFETCH(QString, where);
  stage_->show("lobby");
  Control btn = stage_->find("btn");
  int first = 0, second = 0;
  auto wire = [&](const QString& key, Handler fn) {
    if (where == "control")
      btn.on(Input::Press, key, std::move(fn));
    else if (where == "screen")
      stage_->screenControl().on(Input::Press, key, std::move(fn));
    else
      stage_->onDisplay(Input::Press, key, std::move(fn));
  };
  auto unwire = [&](const QString& key) {
    if (where == "control")
      btn.off(Input::Press, key);
    else if (where == "screen")
      stage_->screenControl().off(Input::Press, key);
    else
      stage_->offDisplay(Input::Press, key);
  };
  wire("go", [&](const InputEvent&) { ++first; });
  wire("go", [&](const InputEvent&) { ++second; });  // same key: the first wiring stays
  stage_->deliverPointer(btn.node(), Input::Press, {});
  QCOMPARE(first, 1);
  QCOMPARE(second, 0);

  // Neither an unknown key nor a second removal may disturb anything; the press that follows finds
  // no handler, so the first count stays at 1.
  unwire("not wired");  // does nothing
  unwire("go");
  unwire("go");
  stage_->deliverPointer(btn.node(), Input::Press, {});
  QCOMPARE(first, 1);

  wire("go", [&](const InputEvent&) { ++second; });  // wired anew after unwiring
  stage_->deliverPointer(btn.node(), Input::Press, {});
  // Exactly 1 also shows that the handler refused earlier was dropped, not kept waiting to take
  // over when the key came free.
  QCOMPARE(second, 1);
}

// Each round checks the design's values and then spoils them, so the second and third rounds fail
// if anything leaks from one visit into the next.
void TstStage::controlComesBackPlacedOnEveryShow() {
  for (int round = 0; round < 3; ++round) {
    stage_->show("lobby");
    Control btn = stage_->find("btn");
    QCOMPARE(btn.look(), 1);
    QCOMPARE(btn.lookLabel(), QStringLiteral("off"));
    QVERIFY(btn.visible());
    QCOMPARE(btn.x(), 300.0);
    QCOMPARE(btn.alpha(), 1.0);
    QCOMPARE(btn.rotation(), 0.0);
    QCOMPARE(btn.scaleX(), 1.0);
    QCOMPARE(stage_->find("balance_txt").text(), QStringLiteral("0"));
    QVERIFY(!btn.wired(Input::Press, "go"));
    QVERIFY(!stage_->find("coin_runtime"));  // run-time objects go with their screen

    // Change everything a set-up or a game may change.
    btn.gotoLook("on");
    btn.setVisible(false);
    btn.setX(10);
    btn.setAlpha(0.5);
    btn.setRotation(45);
    btn.setScale(2);
    btn.on(Input::Press, "go", [](const InputEvent&) {});
    stage_->find("balance_txt").setText("999");
    stage_->screenRoot()->add("coin_runtime")->addLook(box(Qt::cyan));
    // Proves the object could be found while its screen was up; otherwise its absence in the next
    // round would mean nothing.
    QVERIFY(stage_->find("coin_runtime"));
    stage_->show("fortune");
    settle();
  }
}

// A value written while another screen is shown does not reach a control of the same name.
void TstStage::sameNamedControlsKeepToTheirScreen() {
  stage_->show("lobby");
  // A handle belongs to the control of this one visit, not to the name. After the screen changes,
  // writes through it go nowhere and reads give an empty string.
  Control lobbyBalance = stage_->find("balance_txt");
  lobbyBalance.setText("100");
  QCOMPARE(stage_->find("balance_txt").text(), QStringLiteral("100"));

  stage_->show("fortune");
  QCOMPARE(stage_->find("balance_txt").text(), QStringLiteral("0"));
  lobbyBalance.setText("200");  // a stale handle from the lobby
  QCOMPARE(stage_->find("balance_txt").text(), QStringLiteral("0"));
  QCOMPARE(lobbyBalance.text(), QString());
  stage_->find("balance_txt").setText("300");

  stage_->show("lobby");
  QCOMPARE(stage_->find("balance_txt").text(), QStringLiteral("0"));
  QCOMPARE(lobbyBalance.text(), QString());  // dead for good, not revived by the new lobby
  stage_->find("balance_txt").setText("400");
  stage_->show("fortune");
  // The other direction: neither the 300 written on the last visit to this screen nor the lobby's
  // 400 may show here.
  QCOMPARE(stage_->find("balance_txt").text(), QStringLiteral("0"));
}

// Each row lists who hears the input, in order. Presses, clicks and releases climb from the target
// through its parents to the screen and the display; over and out stop at the target.
void TstStage::pressTravelsControlScreenDisplay_data() {
  QTest::addColumn<int>("type");
  QTest::addColumn<QString>("target");
  QTest::addColumn<QStringList>("heard");
  const QStringList all{"label", "btn", "screen", "display"};
  QTest::newRow("press on a child") << int(Input::Press) << "btn.label" << all;
  QTest::newRow("click on a child") << int(Input::Click) << "btn.label" << all;
  QTest::newRow("release on a child") << int(Input::Release) << "btn.label" << all;
  QTest::newRow("right press on a child") << int(Input::RightPress) << "btn.label" << all;
  QTest::newRow("press on a control") << int(Input::Press) << "btn" << QStringList{"btn", "screen", "display"};
  // An empty target stands for a null node: the input hit no control and starts at the screen.
  QTest::newRow("press on no control") << int(Input::Press) << "" << QStringList{"screen", "display"};
  QTest::newRow("over stays on the control") << int(Input::Over) << "btn.label" << QStringList{"label"};
  QTest::newRow("out stays on the control") << int(Input::Out) << "btn" << QStringList{"btn"};
}

void TstStage::pressTravelsControlScreenDisplay() {
  QFETCH(int, type);
  QFETCH(QString, target);
  QFETCH(QStringList, heard);
  const auto input = Input(type);
  stage_->show("lobby");
  QStringList log;
  // The inner handler copies the name because it outlives the call that made it; the log is shared
  // by reference so that the order across levels is kept.
  auto record = [&log](const QString& who) { return [&log, who](const InputEvent&) { log << who; }; };
  stage_->find("btn.label").on(input, "t", record("label"));
  stage_->find("btn").on(input, "t", record("btn"));
  // Must stay silent in every row; if handlers were not kept apart by input type, "wrong type"
  // would turn up in the log.
  stage_->find("btn").on(Input::KeyDown, "t", record("wrong type"));
  stage_->screenControl().on(input, "t", record("screen"));
  stage_->onDisplay(input, "t", record("display"));
  Node* n = target.isEmpty() ? nullptr : stage_->find(target).node();
  stage_->deliverPointer(n, input, QPointF(5, 5));
  QCOMPARE(log, heard);
}

void TstStage::screenChangeEndsTheOldScreensPress_data() {
  QTest::addColumn<QString>("next");
  QTest::newRow("another screen") << "fortune";
  // Showing the same screen again leaves the shown name unchanged, so the press cannot be cut off
  // by comparing names; the old visit itself has to end.
  QTest::newRow("the same screen again") << "lobby";
}

// The first handler changes the screen in the middle of a press. Nothing further up may hear that
// press: not the old parents, not the new screen wired during it, not even the display.
void TstStage::screenChangeEndsTheOldScreensPress() {
  QFETCH(QString, next);
  stage_->show("lobby");
  QStringList log;
  stage_->find("btn.label").on(Input::Press, "go", [&](const InputEvent&) {
    log << "label";
    stage_->show(next);
    // Wired after show(), so this is the new screen's control, and the press still under way must
    // not reach it.
    stage_->screenControl().on(Input::Press, "t", [&](const InputEvent&) { log << "new screen"; });
  });
  stage_->find("btn").on(Input::Press, "t", [&](const InputEvent&) { log << "btn"; });
  stage_->screenControl().on(Input::Press, "t", [&](const InputEvent&) { log << "old screen"; });
  stage_->onDisplay(Input::Press, "t", [&](const InputEvent&) { log << "display"; });
  stage_->deliverPointer(stage_->find("btn.label").node(), Input::Press, {});
  QCOMPARE(log, QStringList{"label"});
  QCOMPARE(stage_->shown(), next);
  settle();  // the old screen's controls are deleted only once the handler has returned
  stage_->deliverPointer(nullptr, Input::Press, {});
  // The log was not cleared, so "label" is still the first press. The second press adds the new
  // screen and the display, whose handler outlived the change.
  QCOMPARE(log, (QStringList{"label", "new screen", "display"}));
}

void TstStage::tornDownControlGetsNothing() {
  stage_->show("lobby");
  Control btn = stage_->find("btn");
  // A QPointer turns null when the node is deleted, which lets the test tell a control that is
  // torn down but still in memory from one that is gone.
  QPointer<Node> node = btn.node();
  int heard = 0;
  btn.on(Input::Press, "t", [&](const InputEvent&) { ++heard; });
  btn.on(Input::Click, "t", [&](const InputEvent&) { ++heard; });
  stage_->show("fortune");
  QVERIFY(!btn);
  QVERIFY(btn.node() == nullptr);
  // Every call on a dead handle has to be a quiet no-op, because game code may still hold one
  // after its screen has changed.
  QVERIFY(!btn.child("label"));
  QVERIFY(!btn.wired(Input::Press, "t"));
  btn.setText("x");
  btn.play(1);
  QVERIFY(!btn.playing());
  QVERIFY(!node.isNull());  // still in memory until the event loop turns
  // Input that was under way for the old control arrives after the change.
  stage_->deliverPointer(node, Input::Press, {});
  // The node still exists here, so it is the teardown that must have silenced its handlers, not
  // the deletion.
  stage_->deliverPointer(node, Input::Click, {});
  QCOMPARE(heard, 0);
  settle();
  QVERIFY(node.isNull());
  QVERIFY(!btn);
}

void TstStage::keysGoToScreenThenDisplay() {
  stage_->show("lobby");
  QStringList log;
  // The screen logs the key code and the display the text, so the entries differ: key 5 gives
  // "screen 53" and "display 5".
  stage_->screenControl().on(Input::KeyDown, "k",
                             [&](const InputEvent& e) { log << QStringLiteral("screen %1").arg(e.key); });
  stage_->onDisplay(Input::KeyDown, "k", [&](const InputEvent& e) { log << QStringLiteral("display %1").arg(e.text); });
  stage_->onDisplay(Input::KeyUp, "k", [&](const InputEvent&) { log << "up"; });
  stage_->deliverKey(Input::KeyDown, Qt::Key_5, "5");
  stage_->deliverKey(Input::KeyUp, Qt::Key_5, "5");
  QCOMPARE(log, (QStringList{QStringLiteral("screen %1").arg(int(Qt::Key_5)), "display 5", "up"}));
  // Display handlers outlive screens; screen handlers do not.
  log.clear();
  stage_->show("fortune");
  stage_->deliverKey(Input::KeyDown, Qt::Key_5, "5");
  QCOMPARE(log, QStringList{"display 5"});
}

void TstStage::clipPlaysAtFrameRateWithActions_data() {
  QTest::addColumn<int>("actionLook");
  QTest::addColumn<bool>("stop");
  QTest::addColumn<bool>("hide");
  QTest::addColumn<int>("endLook");
  QTest::addColumn<bool>("playing");
  QTest::addColumn<bool>("visible");
  QTest::addColumn<int>("calls");
  // Six looks played from look 2 for 30 frames (one second).
  QTest::newRow("no action: wraps round") << 0 << false << false << (2 + 30 - 1) % 6 + 1 << true << true << 0;
  QTest::newRow("stop at 5") << 5 << true << false << 5 << false << true << 1;
  // Hiding ends the playing too, although stop is false.
  QTest::newRow("hide at 4") << 4 << false << true << 4 << false << false << 1;
  // From look 2, look 6 comes up at frames 4, 10, 16, 22 and 28, hence five calls.
  QTest::newRow("call at 6 keeps playing") << 6 << false << false << (2 + 30 - 1) % 6 + 1 << true << true << 5;
}

void TstStage::clipPlaysAtFrameRateWithActions() {
  QFETCH(int, actionLook);
  QFETCH(bool, stop);
  QFETCH(bool, hide);
  QFETCH(int, endLook);
  QFETCH(bool, playing);
  QFETCH(bool, visible);
  QFETCH(int, calls);
  stage_->show("lobby");
  Node* clip = stage_->screenRoot()->add("clip");
  for (int i = 1; i <= 6; ++i)
    clip->addLook(box(QColor::fromHsv(i * 50, 200, 200), QRectF(0, 0, 10, 10), QString::number(i)));
  int called = 0;
  if (actionLook)
    clip->setLookAction(actionLook, LookAction{stop, hide, [&](Node& n) {
                                                 QCOMPARE(&n, clip);
                                                 ++called;
                                               }});
  clip->play(2);
  QCOMPARE(clip->look(), 2);
  QVERIFY(clip->playing());
  // The division rounds down: at 30 frames a second it gives 33 ms, just short of a frame. One
  // more millisecond passes the first frame, and the next advance fills up the same second.
  sched_->advance(1000 / kFrameRate + 1);  // one frame
  QCOMPARE(clip->look(), 3);
  sched_->advance(1000 - (1000 / kFrameRate + 1));
  QCOMPARE(clip->look(), endLook);
  QCOMPARE(clip->playing(), playing);
  QCOMPARE(clip->isVisible(), visible);
  QCOMPARE(called, calls);
  // Sent to a look by code, the action runs too.
  if (actionLook) {
    // A stopped or hidden clip already stands on this look, so the action has to run even when the
    // look does not change.
    clip->gotoLook(actionLook);
    QCOMPARE(called, calls + 1);
  }
}

void TstStage::clipStopsWhenItsScreenIsLeft() {
  stage_->show("lobby");
  Control btn = stage_->find("btn");
  btn.play(1);
  QVERIFY(btn.playing());
  QVERIFY(sched_->hasFrameCallback(btn.node()));
  // Kept as a plain pointer because the handle gives null once the screen has changed. The node is
  // not deleted before settle(), so the address still identifies it.
  const Node* key = btn.node();
  stage_->show("fortune");
  // Asked before settle(): the callback must go with the screen change, not with the later
  // deletion.
  QVERIFY(!sched_->hasFrameCallback(key));
  sched_->advance(1000);  // no frame reaches the torn-down clip
  settle();
}

void TstStage::rendersScreenToPng() {
  stage_->addDesign("painted", [](Node& root) {
    auto* bg = root.add("bg");
    bg->addLook(box(Qt::blue, QRectF(0, 0, 1366, 768)));
    bg->setOpaque(true);  // a backdrop: kept without alpha, drawn the same
    auto* red = root.add("red");
    red->addLook(box(Qt::red, QRectF(0, 0, 100, 100)));
    red->addLook(box(Qt::green, QRectF(0, 0, 100, 100)));
    red->setPos(600, 300);
  });
  stage_->show("painted");
  QTemporaryDir dir;
  const QString path = dir.filePath("screen.png");
  QVERIFY(stage_->renderToFile(path));
  QImage img(path);
  QCOMPARE(img.size(), QSize(1366, 768));
  // The red box covers 600 to 700 across and 300 to 400 down, so this point is inside it, while
  // (100, 100) shows only the backdrop.
  QCOMPARE(img.pixelColor(650, 350), QColor(Qt::red));
  QCOMPARE(img.pixelColor(100, 100), QColor(Qt::blue));
  // A smaller picture is the same design scaled down.
  const QImage half = stage_->render(QSize(683, 384));
  QCOMPARE(half.size(), QSize(683, 384));
  // Half of (650, 350), the point tested at full size.
  QCOMPARE(half.pixelColor(325, 175), QColor(Qt::red));
  QVERIFY(!stage_->renderToFile(dir.filePath("missing/folder/screen.png")));
  // Each look keeps its own picture: another look shows its own drawing.
  stage_->find("red").gotoLook(2);
  QCOMPARE(stage_->render().pixelColor(650, 350), QColor(Qt::green));
  stage_->find("red").gotoLook(1);
  // Going back must bring the red again; a picture kept per control instead of per look would
  // still show green.
  QCOMPARE(stage_->render().pixelColor(650, 350), QColor(Qt::red));
}

QTEST_MAIN(TstStage)
#include "tst_stage.moc"
