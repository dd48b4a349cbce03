// Keeping the display awake through a desktop's screen-saver service, on a session bus of the
// test's own: the service is asked without holding up the start-up, and its answer is used.
#include "platform/kiosk/kiosk.h"
#include "platform/trace/trace.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QProcess>
#include <QScopeGuard>
#include <QSemaphore>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <atomic>

#include <signal.h>
#include <sys/prctl.h>

using namespace platform;

namespace {

QStringList traceLines;
void collect(const QString& line) { traceLines << line; }

const QString kService = QStringLiteral("org.freedesktop.ScreenSaver");
const QString kPath = QStringLiteral("/org/freedesktop/ScreenSaver");

// A desktop on a thread of its own: it holds its answer to Inhibit until the test lets it go,
// so a caller that waits for the answer is caught waiting.
class Desktop : public QObject {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.freedesktop.ScreenSaver")
 public:
  explicit Desktop(QString address) : address_(std::move(address)) {}
  QSemaphore answer;
  std::atomic<quint32> uninhibited{0};
  std::atomic<bool> ready{false};

 public slots:
  void start() {
    auto bus = QDBusConnection::connectToBus(address_, QStringLiteral("desktop"));
    bus.registerObject(kPath, this, QDBusConnection::ExportAllSlots);
    bus.registerService(kService);
    auto* poll = new QTimer(this);
    connect(poll, &QTimer::timeout, this, [this] {
      if (held_.type() == QDBusMessage::InvalidMessage || !answer.tryAcquire()) return;
      QDBusConnection(QStringLiteral("desktop")).send(held_.createReply(QVariant::fromValue(quint32(42))));
      held_ = QDBusMessage();
    });
    poll->start(5);
    ready = true;
  }
  void stop() {
    QDBusConnection::disconnectFromBus(QStringLiteral("desktop"));
    thread()->quit();
  }
  quint32 Inhibit(const QString&, const QString&, const QDBusMessage& call) {
    call.setDelayedReply(true);
    held_ = call;
    return 0;
  }
  void UnInhibit(quint32 cookie) { uninhibited = cookie; }

 private:
  QString address_;
  QDBusMessage held_;
};

}  // namespace

class TstKioskDesktop : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase();
  void cleanupTestCase();
  void init() { traceLines.clear(); }
  void noServiceOnTheBusFallsBackToX11();
  void desktopAskedWithoutWaitingAndItsCookieGivenBack();

 private:
  QProcess daemon_;
  QString address_;
};

void TstKioskDesktop::initTestCase() {
  daemon_.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });  // gone with the test
  daemon_.start(QStringLiteral("dbus-daemon"), {"--session", "--nofork", "--print-address=1"});
  if (!daemon_.waitForStarted(5000)) QSKIP("no dbus-daemon on this machine");
  QVERIFY(daemon_.waitForReadyRead(10000));
  address_ = QString::fromUtf8(daemon_.readLine()).trimmed();
  QVERIFY(!address_.isEmpty());
  qputenv("DBUS_SESSION_BUS_ADDRESS", address_.toUtf8());  // before the session bus is first used
  QVERIFY(QDBusConnection::sessionBus().isConnected());
}

void TstKioskDesktop::cleanupTestCase() {
  daemon_.kill();
  daemon_.waitForFinished(5000);
}

void TstKioskDesktop::noServiceOnTheBusFallsBackToX11() {
  setTraceSink(collect);
  QWidget window;
  WindowKiosk k(&window, true);
  k.keepAwake();
  QTRY_COMPARE(traceLines.size(), 1);
  setTraceSink(nullptr);
  QVERIFY2(traceLines.first().contains("no screen-saver service answered"), qPrintable(traceLines.first()));
}

void TstKioskDesktop::desktopAskedWithoutWaitingAndItsCookieGivenBack() {
  QThread thread;
  auto* desktop = new Desktop(address_);
  desktop->moveToThread(&thread);
  connect(&thread, &QThread::finished, desktop, &QObject::deleteLater);
  thread.start();
  QMetaObject::invokeMethod(desktop, &Desktop::start);
  const auto stopDesktop = qScopeGuard([&] {
    QMetaObject::invokeMethod(desktop, &Desktop::stop);
    thread.wait(5000);
  });
  QTRY_VERIFY(desktop->ready.load());

  setTraceSink(collect);
  {
    QWidget window;
    WindowKiosk k(&window, true);
    k.keepAwake();
    // keepAwake came back while the desktop still holds its answer: nothing decided yet.
    QVERIFY2(traceLines.isEmpty(), qPrintable(traceLines.join('\n')));
    desktop->answer.release();
    QTRY_COMPARE(traceLines.size(), 1);
    QVERIFY2(traceLines.first().contains("kept awake by the desktop's screen-saver service"),
             qPrintable(traceLines.first()));
  }
  setTraceSink(nullptr);
  QTRY_COMPARE(desktop->uninhibited.load(), quint32(42));
}

QTEST_MAIN(TstKioskDesktop)
#include "tst_kiosk_desktop.moc"
