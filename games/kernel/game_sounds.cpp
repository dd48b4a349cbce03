#include "games/kernel/game_sounds.h"

#include "platform/sound/sound_library.h"

namespace games {

void GameSounds::fresh(const QString& librarySound, int loops) {
  if (auto* lib = host_.services().sounds) lib->playFresh(librarySound, loops);
}

void GameSounds::shared(Shared field, int loops) { shell::play(shell::sharedSounds(host_).*field, loops); }

platform::Sound* GameSounds::kept(const QString& librarySound) {
  auto* lib = host_.services().sounds;
  if (!lib) return nullptr;
  auto& s = kept_[librarySound];
  if (!s) s = lib->create(librarySound);
  return s.get();
}

}  // namespace games
