#pragma once
// A game's one way to its sounds: fresh instances by library name, the start-up's shared
// instances by field, and instances the game keeps (a spin's drum), all from the host's one
// library, and silenced together.
#include "shell/host/host.h"
#include "shell/startup/sounds/shared_sounds.h"

#include <QHash>

#include <memory>

namespace games {

class GameSounds {
 public:
  using Shared = std::unique_ptr<platform::Sound> shell::SharedSounds::*;
  explicit GameSounds(shell::Host& host) : host_(host) {}

  void playFresh(const QString& librarySound, int loops = 1);  // a new instance, kept until it ends
  void playShared(Shared field, int loops = 1);                // the start-up's instance, when made
  // The game's own instance of `librarySound`, made on first use and kept as long as the game;
  // null without a library.
  platform::Sound* keptSound(const QString& librarySound);
  void stopAll() { host_.stopAllSounds(); }

 private:
  shell::Host& host_;
  QHash<QString, std::shared_ptr<platform::Sound>> kept_;
};

}  // namespace games
