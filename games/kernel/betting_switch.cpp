#include "games/kernel/betting_switch.h"

namespace games {

BettingSwitch::BettingSwitch(shell::Host& host, QString key) : host_(host), key_(std::move(key)) {}

void BettingSwitch::add(const QString& control, platform::Input type, platform::Handler fn) {
  wirings_.push_back({control, type, std::move(fn)});
}

platform::Control BettingSwitch::target(const QString& control) const {
  return control.isEmpty() ? host_.stage().screenControl() : host_.find(control);
}

void BettingSwitch::open() {
  for (const auto& w : wirings_) target(w.control).on(w.type, key_, w.fn);
  open_ = true;
}

void BettingSwitch::close() {
  for (const auto& w : wirings_) target(w.control).off(w.type, key_);
  open_ = false;
}

}  // namespace games
