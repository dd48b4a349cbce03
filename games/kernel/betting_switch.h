#pragma once
// Opening betting hooks, and closing it unhooks, every control that stakes, sends or claims,
// all together: claims are possible only while betting is open. The board's closed look, where
// the screen has one for this switch, shows while it is closed.
#include "platform/display/input.h"
#include "shell/host/host.h"

#include <vector>

namespace games {

class BettingSwitch {
 public:
  explicit BettingSwitch(shell::Host& host, QString key = QStringLiteral("betting"));
  // `control` empty: the screen itself (keys from anywhere on it).
  void add(const QString& control, platform::Input type, platform::Handler fn);
  void open();   // hooks every wiring on the screen shown
  void close();  // unhooks them
  bool isOpen() const { return open_; }

 private:
  platform::Control target(const QString& control) const;
  platform::Control closedLook() const;
  struct Wiring {
    QString control;
    platform::Input type;
    platform::Handler fn;
  };
  shell::Host& host_;
  QString key_;
  std::vector<Wiring> wirings_;
  bool open_ = false;
};

}  // namespace games
