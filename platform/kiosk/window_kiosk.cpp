#include "platform/kiosk/kiosk.h"
#include "platform/trace/trace.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusInterface>
#include <QDBusReply>
#include <QDesktopServices>
#include <QKeyEvent>
#include <QScreen>
#include <QWidget>

namespace platform {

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

WindowKiosk::WindowKiosk(QWidget* window, bool windowed) : window_(window), windowed_(windowed) {}

WindowKiosk::~WindowKiosk() {
  if (inhibitCookie_) {
    QDBusInterface ss(QStringLiteral("org.freedesktop.ScreenSaver"), QStringLiteral("/org/freedesktop/ScreenSaver"),
                      QStringLiteral("org.freedesktop.ScreenSaver"));
    ss.call(QStringLiteral("UnInhibit"), inhibitCookie_);
  }
}

void WindowKiosk::keepAwake() {
  if (awake_) return;
  awake_ = true;
  auto bus = QDBusConnection::sessionBus();
  if (!bus.isConnected()) {
    trace("kiosk", QStringLiteral("no session bus: the display is not kept awake"));
    return;
  }
  QDBusInterface ss(QStringLiteral("org.freedesktop.ScreenSaver"), QStringLiteral("/org/freedesktop/ScreenSaver"),
                    QStringLiteral("org.freedesktop.ScreenSaver"), bus);
  QDBusReply<quint32> reply =
      ss.call(QStringLiteral("Inhibit"), QStringLiteral("terminal"), QStringLiteral("game terminal on display"));
  if (reply.isValid())
    inhibitCookie_ = reply.value();
  else
    trace("kiosk", QStringLiteral("screen saver inhibit not answered: %1").arg(reply.error().message()));
}

void WindowKiosk::security() {
  if (locked_) return;  // already wired: a later start-up changes nothing
  locked_ = true;
  trap_ = new KeyTrap(window_);
  qApp->installEventFilter(trap_);
  window_->setContextMenuPolicy(Qt::NoContextMenu);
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
  runBeforeQuit();
  QApplication::exit(0);
}

void WindowKiosk::openUrl(const QUrl& url) {
  if (!QDesktopServices::openUrl(url)) trace("kiosk", QStringLiteral("no browser opened %1").arg(url.toString()));
}

}  // namespace platform
