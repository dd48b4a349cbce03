/*
 * Reaches sounds through the host and copes with a host that has no library: fresh sounds are then
 * skipped and kept ones come back null.
 */
#include "games/kernel/game_sounds.h"

#include "platform/sound/sound_library.h"

namespace games {

void GameSounds::playFresh(const QString& librarySound, int loops) {
  if (auto* lib = host_.services().sounds) lib->playFresh(librarySound, loops);
}

void GameSounds::playShared(Shared field, int loops) { shell::play(shell::sharedSounds(host_).*field, loops); }

platform::Sound* GameSounds::keptSound(const QString& librarySound) {
  auto* lib = host_.services().sounds;
  if (!lib) return nullptr;
  // A null entry, whether new or left by a failed create, is tried again on the next call.
  auto& s = kept_[librarySound];
  if (!s) s = lib->create(librarySound);
  return s.get();
}

}  // namespace games
