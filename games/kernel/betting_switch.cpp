/*
 * Keeps a list of control, input and handler wirings and hooks or unhooks them as one. Wirings are
 * collected with add first; open then attaches them under the switch's key, and close detaches by
 * the same key and input type. Controls are looked up by name each time.
 */
#include "games/kernel/betting_switch.h"

#include "shell/design/game_kit.h"

namespace games {

BettingSwitch::BettingSwitch(shell::Host& host, QString key) : host_(host), key_(std::move(key)) {}

// Only records the wiring: one added while the switch is open takes effect at the next open.
void BettingSwitch::add(const QString& control, platform::Input type, platform::Handler fn) {
  wirings_.push_back({control, type, std::move(fn)});
}

platform::Control BettingSwitch::target(const QString& control) const {
  return control.isEmpty() ? host_.stage().screenControl() : host_.find(control);
}

platform::Control BettingSwitch::closedLook() const {
  // Looked up quietly: a screen whose cells draw their own closed look has none.
  platform::Node* screen = host_.stage().screenControl().node();
  return platform::Control(screen ? screen->find(shell::kit::closedLookName(key_)) : nullptr);
}

void BettingSwitch::open() {
  for (const auto& w : wirings_) target(w.control).on(w.type, key_, w.fn);
  shell::kit::showClosedLook(closedLook(), false);
  open_ = true;
}

void BettingSwitch::close() {
  for (const auto& w : wirings_) target(w.control).off(w.type, key_);
  shell::kit::showClosedLook(closedLook(), true);
  open_ = false;
}

}  // namespace games
