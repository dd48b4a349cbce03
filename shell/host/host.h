#pragma once
// The terminal host: the one object of the application. It holds the stage with its screens,
// the terminal state record, the registered games and the shared services.
#include "platform/display/stage.h"
#include "platform/timing/repeat_timer.h"
#include "platform/timing/scheduler.h"
#include "platform/tween/tween.h"
#include "shell/host/game_entry.h"
#include "shell/host/screens.h"
#include "shell/host/services.h"
#include "shell/state/terminal_state.h"

#include <QStringList>

#include <functional>
#include <map>
#include <memory>
#include <typeindex>
#include <vector>

namespace shell {

class Host {
 public:
  Host(platform::Scheduler& scheduler, platform::Stage& stage, Services services = {});
  ~Host();

  Services& services() { return services_; }

  TerminalState& state() { return state_; }
  const TerminalState& state() const { return state_; }
  platform::Scheduler& scheduler() { return scheduler_; }
  platform::Stage& stage() { return stage_; }
  platform::Tweener& tweens() { return tweens_; }

  // Names a screen the host knows (its title on the placeholder) and gives it the placeholder
  // until a design of its own is added.
  void nameScreen(const QString& screen, const QString& title);
  const QStringList& screenIds() const { return screenIds_; }
  // The name a player knows the screen by; the id itself for a screen never named.
  QString screenTitle(const QString& screen) const;

  // A screen: its design (placed controls) and its set-up, run each time it is shown. A screen
  // without a design shows its name on a plain background.
  void addScreen(const QString& screen, platform::Design design, std::function<void()> setUp);
  void setSetUp(const QString& screen, std::function<void()> setUp);
  // Tears down the screen shown, builds `screen` in its placed state and runs its set-up.
  void show(const QString& screen);
  const QString& shown() const { return stage_.shown(); }
  bool isShown(const QString& screen) const { return stage_.shown() == screen; }

  platform::Control find(const QString& nameOrPath) { return stage_.find(nameOrPath); }
  platform::Control find(const QString& prefix, int number) { return stage_.find(prefix + QString::number(number)); }

  void registerGame(GameEntry entry);
  const std::vector<GameEntry>& games() const { return games_; }
  const GameEntry* gameOf(const QString& screen) const;
  const GameEntry* gameById(const QString& gameId) const;

  // The host's one instance of T, living as long as the host (the shared sounds, the game state
  // groups, the launchers, the lobby): made on first use with `args`, and ended newest first
  // when the host ends, while the host is still whole.
  template <class T, class... A>
  T& instance(A&&... args) {
    if (T* p = findInstance<T>()) return *p;
    auto made = std::make_shared<T>(std::forward<A>(args)...);
    T& ref = *made;
    instances_.emplace_back(std::type_index(typeid(T)), std::move(made));
    return ref;
  }
  template <class T>
  T* findInstance() const {
    for (const auto& [type, p] : instances_)
      if (type == std::type_index(typeid(T))) return static_cast<T*>(p.get());
    return nullptr;
  }

  // Hooks the services fill in (sound, storage): the host calls them without knowing them.
  void setStopAllSounds(std::function<void()> fn) { stopAllSounds_ = std::move(fn); }
  void stopAllSounds() {
    if (stopAllSounds_) stopAllSounds_();
  }

 private:
  platform::Scheduler& scheduler_;
  platform::Stage& stage_;
  platform::Tweener tweens_;
  Services services_;
  TerminalState state_;
  std::map<QString, std::function<void()>> setUps_;
  QStringList screenIds_;
  std::map<QString, QString> titles_;
  std::vector<GameEntry> games_;
  std::function<void()> stopAllSounds_;
  std::vector<std::pair<std::type_index, std::shared_ptr<void>>> instances_;
};

// The plain background a screen shows before its own design exists, with its title.
platform::Design placeholderDesign(const QString& title);

}  // namespace shell
