#include "platform/kiosk/kiosk.h"
#include "platform/kiosk/x11_awake.h"
#include "platform/trace/trace.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDesktopServices>
#include <QKeyEvent>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace platform {

namespace {
const QString kSaverService = QStringLiteral("org.freedesktop.ScreenSaver");
const QString kSaverPath = QStringLiteral("/org/freedesktop/ScreenSaver");
constexpr int kSaverTimeoutMs = 2000;  // a desktop that answers does so at once
constexpr int kGrabRetryMs = 200;
constexpr int kGrabTries = 50;
}  // namespace

// Swallows shortcuts so no key acts on the window as a shortcut of the window system or of Qt;
// the key itself still reaches the focused control as an ordinary key press.
class WindowKiosk::KeyTrap : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (e->type() == QEvent::ShortcutOverride) {
      e->accept();  // handled as a key, not as a shortcut
      return false;
    }
    if (e->type() == QEvent::ContextMenu) return true;
    return QObject::eventFilter(watched, e);
  }
};

bool kioskLeftFullScreen(Qt::WindowStates state) {
  return (state & Qt::WindowMinimized) || !(state & Qt::WindowFullScreen);
}

// On the locked window: refuses closes from outside and, when `full`, holds the keyboard while
// the window is shown and takes full screen back from a window manager that minimised it or
// took it out of full screen. A grab is refused while the window is not yet viewable or another
// client holds one, so it is tried again for a while.
class WindowKiosk::WindowGuard : public QObject {
 public:
  WindowGuard(QWidget* window, bool full) : QObject(window), window_(window), grab_(full) {
    retry_.setInterval(kGrabRetryMs);
    connect(&retry_, &QTimer::timeout, this, [this] { tryGrab(); });
    window->installEventFilter(this);
    if (window->isVisible()) startGrab();
  }
  bool quitting = false;

  bool eventFilter(QObject* watched, QEvent* e) override {
    if (watched != window_) return false;
    switch (e->type()) {
      case QEvent::Close:
        if (quitting) return false;
        e->ignore();
        trace("kiosk", QStringLiteral("close request refused: the terminal ends through its exit buttons"));
        return true;
      case QEvent::Show:
      case QEvent::WindowActivate:
        startGrab();
        break;
      case QEvent::WindowStateChange:
        // Put back after the change is through, not from inside it.
        if (grab_ && !quitting && kioskLeftFullScreen(window_->windowState()))
          QTimer::singleShot(0, this, [this] { takeFullScreenBack(); });
        break;
      case QEvent::Hide:
        retry_.stop();
        if (grabbed_ && window_->windowHandle()) window_->windowHandle()->setKeyboardGrabEnabled(false);
        grabbed_ = false;
        break;
      default:
        break;
    }
    return false;
  }

 private:
  void takeFullScreenBack() {
    if (quitting || !kioskLeftFullScreen(window_->windowState())) return;
    trace("kiosk", QStringLiteral("full screen taken back from the window manager"));
    window_->setWindowState((window_->windowState() & ~Qt::WindowMinimized) | Qt::WindowFullScreen);
    window_->show();
    window_->raise();
    window_->activateWindow();
  }
  void startGrab() {
    if (!grab_) return;
    tries_ = 0;
    if (!tryGrab()) retry_.start();
  }
  bool tryGrab() {
    QWindow* w = window_->windowHandle();
    const bool ok = w && window_->isVisible() && w->setKeyboardGrabEnabled(true);
    if (ok) {
      retry_.stop();
      if (!grabbed_) trace("kiosk", QStringLiteral("keyboard grabbed"));
      grabbed_ = true;
    } else if (++tries_ >= kGrabTries) {
      retry_.stop();
      trace("kiosk", QStringLiteral("the keyboard could not be grabbed: shortcuts of the window system may act"));
    }
    return ok;
  }

  QWidget* window_;
  bool grab_;
  bool grabbed_ = false;
  int tries_ = 0;
  QTimer retry_;
};

WindowKiosk::WindowKiosk(QWidget* window, bool windowed) : window_(window), windowed_(windowed) {}

WindowKiosk::~WindowKiosk() {
  if (inhibitCookie_) {
    auto bus = QDBusConnection::sessionBus();
    bus.call(QDBusMessage::createMethodCall(kSaverService, kSaverPath, kSaverService, QStringLiteral("UnInhibit"))
                 << inhibitCookie_,
             QDBus::Block, kSaverTimeoutMs);
  }
}

// The desktop's service is asked without waiting for it: a start-up that blocked on a slow or
// hung desktop would hold the terminal's first frame for the whole timeout. Where it refuses or
// does not answer in time, the display is kept awake on X11.
void WindowKiosk::keepAwake() {
  if (awake_) return;
  awake_ = true;
  auto bus = QDBusConnection::sessionBus();
  if (!bus.isConnected()) {
    keepAwakeOnX11(QStringLiteral("no session bus"));
    return;
  }
  const auto ask = QDBusMessage::createMethodCall(kSaverService, kSaverPath, kSaverService, QStringLiteral("Inhibit"))
                   << QStringLiteral("terminal") << QStringLiteral("game terminal on display");
  inhibitReply_ = std::make_unique<QDBusPendingCallWatcher>(bus.asyncCall(ask, kSaverTimeoutMs));
  QObject::connect(inhibitReply_.get(), &QDBusPendingCallWatcher::finished, inhibitReply_.get(), [this] {
    const QDBusMessage reply = inhibitReply_->reply();
    inhibitReply_.release()->deleteLater();
    if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty()) {
      inhibitCookie_ = reply.arguments().first().toUInt();
      trace("kiosk", QStringLiteral("display kept awake by the desktop's screen-saver service"));
      return;
    }
    keepAwakeOnX11(QStringLiteral("no screen-saver service answered (%1)").arg(reply.errorMessage()));
  });
}

void WindowKiosk::keepAwakeOnX11(const QString& why) {
  x11Awake_ = std::make_unique<X11Awake>();
  QString how;
  if (x11Awake_->start(&how))
    trace("kiosk", QStringLiteral("%1: display kept awake on X11: %2").arg(why, how));
  else
    trace("kiosk", QStringLiteral("%1, %2: the display is not kept awake").arg(why, how));
}

void WindowKiosk::security() {
  if (locked_) return;  // already wired: a later start-up changes nothing
  locked_ = true;
  trap_ = new KeyTrap(window_);
  qApp->installEventFilter(trap_);
  window_->setContextMenuPolicy(Qt::NoContextMenu);
  guard_ = new WindowGuard(window_, !windowed_);
}

void WindowKiosk::fitScreen() {
  window_->setFocusPolicy(Qt::StrongFocus);
  if (windowed_) {
    if (!window_->isVisible()) {
      window_->resize(1366, 768);
      window_->show();
    }
  } else {
    // Without a window manager the full-screen request is not honoured: cover the screen anyway.
    if (QScreen* screen = window_->screen()) window_->setGeometry(screen->geometry());
    window_->showFullScreen();
  }
  window_->activateWindow();
}

void WindowKiosk::quit() {
  if (guard_) guard_->quitting = true;
  runBeforeQuit();
  QApplication::exit(0);
}

void WindowKiosk::openUrl(const QUrl& url) {
  if (!QDesktopServices::openUrl(url)) trace("kiosk", QStringLiteral("no browser opened %1").arg(url.toString()));
}

}  // namespace platform
