#pragma once
// Window and device control of the kiosk: full screen stretched from the top-left, the display
// kept awake, every key trapped and no context menu, quit, and the system browser.
#include <QString>
#include <qnamespace.h>
#include <QUrl>

#include <functional>
#include <memory>

class QDBusPendingCallWatcher;
class QWidget;

namespace platform {

class Kiosk {
 public:
  virtual ~Kiosk() = default;
  virtual void keepAwake() = 0;
  virtual void security() = 0;
  virtual void fitScreen() = 0;
  // Runs the before-quit hooks (stores written out), then ends: no handler runs afterwards.
  virtual void quit() = 0;
  virtual void openUrl(const QUrl& url) = 0;
  void addBeforeQuit(std::function<void()> fn) { beforeQuit_.push_back(std::move(fn)); }

 protected:
  void runBeforeQuit() {
    for (auto& fn : beforeQuit_) fn();
  }

 private:
  std::vector<std::function<void()>> beforeQuit_;
};

class X11Awake;

// Whether a locked full-screen kiosk in `state` has to take full screen back: minimised, or no
// longer full screen.
bool kioskLeftFullScreen(Qt::WindowStates state);

// The real kiosk around the terminal's window. `windowed` (a development setting) keeps a
// normal window instead of full screen. Once locked, the window refuses every close that does
// not come through quit(), and while shown full screen it holds the keyboard, so no key reaches
// the window system as a shortcut, and takes full screen back whenever the window manager
// minimises it or takes it out of full screen. The display is kept awake by the desktop's screen-saver
// service, or where none answers, on X11 directly.
class WindowKiosk : public Kiosk {
 public:
  WindowKiosk(QWidget* window, bool windowed);
  ~WindowKiosk() override;
  void keepAwake() override;
  void security() override;
  void fitScreen() override;
  void quit() override;
  void openUrl(const QUrl& url) override;

 private:
  void keepAwakeOnX11(const QString& why);

  QWidget* window_;
  bool windowed_;
  bool awake_ = false;
  bool locked_ = false;
  quint32 inhibitCookie_ = 0;
  std::unique_ptr<QDBusPendingCallWatcher> inhibitReply_;  // while the desktop has not answered
  std::unique_ptr<X11Awake> x11Awake_;
  class KeyTrap;
  KeyTrap* trap_ = nullptr;
  class WindowGuard;
  WindowGuard* guard_ = nullptr;
};

// For tests: remembers what was asked of it; quit only marks the terminal as ended.
class RecordingKiosk : public Kiosk {
 public:
  void keepAwake() override { ++awakeCalls; }
  void security() override { ++securityCalls; }
  void fitScreen() override { ++fitCalls; }
  void quit() override {
    if (quitted) return;
    runBeforeQuit();
    quitted = true;
  }
  void openUrl(const QUrl& url) override { opened << url; }

  int awakeCalls = 0, securityCalls = 0, fitCalls = 0;
  bool quitted = false;
  QList<QUrl> opened;
};

}  // namespace platform
