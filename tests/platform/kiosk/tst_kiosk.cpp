// The kiosk: the recording kiosk for tests and the window kiosk without a desktop session.
#include "platform/kiosk/kiosk.h"
#include "platform/trace/trace.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QWidget>

using namespace platform;

namespace {

// Shared by every test that installs collect as the trace sink. init() empties it before each test
// function and data row, so a line count starts from zero.
QStringList traceLines;
void collect(const QString& line) { traceLines << line; }

// Records what reaches the widget's own handlers, which lets a test tell a key press that arrived
// from one that a shortcut consumed.
class KeyWidget : public QWidget {
 public:
  QList<int> keys;
  int menus = 0;

 protected:
  void keyPressEvent(QKeyEvent* e) override { keys << e->key(); }
  void contextMenuEvent(QContextMenuEvent*) override { ++menus; }
};

}  // namespace

// Qt Test runs the private slots in the order they are declared, so the position of a declaration
// here decides when its test runs. A slot ending in _data fills the table for the test of the same
// name, which then runs once per row.
class TstKiosk : public QObject {
  Q_OBJECT
 private slots:
  void init() { traceLines.clear(); }
  void recordingKioskRecordsAndQuitsOnce();
  void keepAwakeWithoutSessionBusOnlyNotes();
  void securityTrapsShortcutsButKeysArrive();
  void lockedWindowRefusesCloses();
  void fitScreen_data();
  void fitScreen();
  void leftFullScreen_data();
  void leftFullScreen();
  void lockedKioskTakesFullScreenBack_data();
  void lockedKioskTakesFullScreenBack();
  void quitRunsBeforeQuitHooks();  // last: it ends the application's event loop
};

void TstKiosk::recordingKioskRecordsAndQuitsOnce() {
  RecordingKiosk k;
  QStringList ran;
  k.addBeforeQuit([&] { ran << "stores"; });
  k.addBeforeQuit([&] { ran << "second"; });
  k.keepAwake();
  k.security();
  k.security();
  k.fitScreen();
  k.openUrl(QUrl("https://example.test/installer"));
  QCOMPARE(k.awakeCalls, 1);
  // The recorder counts calls, not states: two security() calls give 2.
  QCOMPARE(k.securityCalls, 2);
  QCOMPARE(k.fitCalls, 1);
  QCOMPARE(k.opened, QList<QUrl>{QUrl("https://example.test/installer")});
  QVERIFY(!k.quitted);
  k.quit();
  k.quit();
  QVERIFY(k.quitted);
  // Hooks run in the order they were added. Two quit() calls leave two entries, not four, so the
  // second call ran none.
  QCOMPARE(ran, (QStringList{"stores", "second"}));
}

void TstKiosk::keepAwakeWithoutSessionBusOnlyNotes() {
  setTraceSink(collect);
  QWidget window;
  {
    // The inner scope destroys the kiosk while the sink is still installed, so a line traced
    // during destruction would count too.
    WindowKiosk k(&window, true);
    k.keepAwake();
    k.keepAwake();  // a later start-up asks again: nothing new
  }
  // Reset before the checks, because a failing QCOMPARE returns from the function at once and
  // would leave collect installed for later tests.
  setTraceSink(nullptr);
  QCOMPARE(traceLines.size(), 1);
  QVERIFY2(traceLines.first().contains("[kiosk]"), qPrintable(traceLines.first()));
}

void TstKiosk::securityTrapsShortcutsButKeysArrive() {
  KeyWidget window;
  window.setContextMenuPolicy(Qt::DefaultContextMenu);
  auto* action = new QAction(&window);
  action->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
  int triggered = 0;
  connect(action, &QAction::triggered, [&] { ++triggered; });
  window.addAction(action);
  window.setFocusPolicy(Qt::StrongFocus);
  window.show();
  window.activateWindow();
  // A window shortcut acts only in the active window, so the key presses must wait for activation.
  QVERIFY(QTest::qWaitForWindowActive(&window));
  window.setFocus();

  QTest::keyClick(&window, Qt::Key_Q, Qt::ControlModifier);
  QCOMPARE(triggered, 1);  // without the lock the shortcut acts

  WindowKiosk k(&window, true);
  k.security();
  k.security();
  // Drops whatever the first press delivered, leaving only keys that arrive under the lock.
  window.keys.clear();
  QTest::keyClick(&window, Qt::Key_Q, Qt::ControlModifier);
  QTest::keyClick(&window, Qt::Key_A);
  // The counter was not reset, so a value still at 1 means the second Ctrl+Q did not trigger the
  // action.
  QCOMPARE(triggered, 1);
  window.keys.removeAll(Qt::Key_Control);  // the modifier arrives as a key of its own
  QCOMPARE(window.keys, (QList<int>{Qt::Key_Q, Qt::Key_A}));
  QCOMPARE(window.contextMenuPolicy(), Qt::NoContextMenu);
  QContextMenuEvent menu(QContextMenuEvent::Mouse, QPoint(5, 5), window.mapToGlobal(QPoint(5, 5)));
  QApplication::sendEvent(&window, &menu);
  QCOMPARE(window.menus, 0);
}

// Once locked, nothing but quit() ends the window: a close, from the window system or from code,
// is refused and the window stays shown.
void TstKiosk::lockedWindowRefusesCloses() {
  setTraceSink(collect);
  QWidget window;
  WindowKiosk k(&window, true);
  k.fitScreen();
  QVERIFY(window.close());  // not locked yet: an ordinary window
  // The accepted close hid the window. It must be shown again before locking, or the visibility
  // check below would fail.
  k.fitScreen();
  k.security();
  QVERIFY(!window.close());
  QVERIFY(window.isVisible());
  setTraceSink(nullptr);
  QVERIFY(traceLines.join('\n').contains("close request refused"));
}

void TstKiosk::fitScreen_data() {
  QTest::addColumn<bool>("windowed");
  QTest::newRow("full screen") << false;
  QTest::newRow("windowed") << true;
}

void TstKiosk::fitScreen() {
  QFETCH(bool, windowed);
  QWidget window;
  WindowKiosk k(&window, windowed);
  k.fitScreen();
  k.fitScreen();
  QVERIFY(window.isVisible());
  QCOMPARE(window.isFullScreen(), !windowed);
  // The fixed size applies to the windowed case only; a full screen window takes its size from the
  // screen.
  if (windowed) QCOMPARE(window.size(), QSize(1366, 768));
  QCOMPARE(window.focusPolicy(), Qt::StrongFocus);
}

void TstKiosk::leftFullScreen_data() {
  QTest::addColumn<int>("state");
  QTest::addColumn<bool>("left");
  QTest::newRow("full screen") << int(Qt::WindowFullScreen) << false;
  QTest::newRow("full screen, active") << int(Qt::WindowFullScreen | Qt::WindowActive) << false;
  // The full screen bit alone does not decide: with the minimised bit also set, the window counts
  // as having left.
  QTest::newRow("minimised from full screen") << int(Qt::WindowFullScreen | Qt::WindowMinimized) << true;
  QTest::newRow("minimised") << int(Qt::WindowMinimized) << true;
  QTest::newRow("normal") << int(Qt::WindowNoState) << true;
  QTest::newRow("maximised") << int(Qt::WindowMaximized) << true;
}

void TstKiosk::leftFullScreen() {
  QFETCH(int, state);
  QFETCH(bool, left);
  QCOMPARE(kioskLeftFullScreen(Qt::WindowStates(state)), left);
}

void TstKiosk::lockedKioskTakesFullScreenBack_data() {
  QTest::addColumn<bool>("windowed");
  QTest::addColumn<bool>("locked");
  QTest::addColumn<QString>("request");
  for (const char* request : {"minimise", "normal"}) {
    // Each request gives three rows, six in all. Only the "locked" rows, with windowed false and
    // locked true, expect full screen to return.
    QTest::addRow("locked, %s", request) << false << true << request;
    QTest::addRow("not locked yet, %s", request) << false << false << request;
    QTest::addRow("windowed, %s", request) << true << true << request;
  }
}

// A window manager's minimise or leave-full-screen request is undone while the kiosk is locked
// full screen; before the lock, and in the development window, it stands.
void TstKiosk::lockedKioskTakesFullScreenBack() {
  QFETCH(bool, windowed);
  QFETCH(bool, locked);
  QFETCH(QString, request);
  QWidget window;
  WindowKiosk k(&window, windowed);
  k.fitScreen();
  if (locked) k.security();
  const bool full = !windowed;
  QCOMPARE(window.isFullScreen(), full);
  if (request == "minimise")
    window.setWindowState(window.windowState() | Qt::WindowMinimized);
  else
    window.setWindowState(Qt::WindowNoState);
  QCoreApplication::processEvents();
  // A second pass lets events posted during the first one be handled before the state is read.
  QCoreApplication::processEvents();
  const bool back = locked && full;
  QCOMPARE(window.isFullScreen() && !window.isMinimized(), back);
  QCOMPARE(window.isMinimized(), !back && request == "minimise");
  if (back) QVERIFY(window.isVisible());
  k.quit();  // the quit path leaves the window alone
  // The same request that a locked kiosk undid above must now stand, since quit() has been called.
  window.setWindowState(Qt::WindowNoState);
  QCoreApplication::processEvents();
  QVERIFY(!window.isFullScreen());
}

void TstKiosk::quitRunsBeforeQuitHooks() {
  QWidget window;
  WindowKiosk k(&window, true);
  QStringList ran;
  k.addBeforeQuit([&] { ran << "stores written"; });
  int exitCode = -1;
  // The zero timer fires once exec() is running, so quit() has a loop to end. An exit code of 0
  // then means quit() ended it, while 7 means the fallback timer did.
  QTimer::singleShot(0, [&] { k.quit(); });
  QTimer::singleShot(5000, [&] { QApplication::exit(7); });  // only if quit failed to end it
  exitCode = QApplication::exec();
  QCOMPARE(exitCode, 0);
  QCOMPARE(ran, QStringList{"stores written"});
}

QTEST_MAIN(TstKiosk)
#include "tst_kiosk.moc"
