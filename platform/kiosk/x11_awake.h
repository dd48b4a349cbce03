#pragma once
// Keeps an X11 display awake without a desktop service: the screen saver suspended through the
// X screen-saver extension and display power saving switched off through DPMS, both given back
// as they were when this object goes.
#include <QString>

namespace platform {

class X11Awake {
 public:
  X11Awake() = default;
  ~X11Awake();
  X11Awake(const X11Awake&) = delete;
  X11Awake& operator=(const X11Awake&) = delete;

  // True when the screen saver is held off; `how` says what was done, or why nothing could be.
  bool start(QString* how);

 private:
  bool saverSuspended_ = false;
  bool dpmsDisabled_ = false;
};

}  // namespace platform
