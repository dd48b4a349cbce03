#pragma once
// The shared sound effects every game plays, one playable instance per field, made by the
// start-up. Games reach them through sharedSounds(host).
#include "platform/sound/sound_library.h"

#include <memory>

namespace shell {

class Host;

struct SharedSounds {
  std::unique_ptr<platform::Sound> clickSnd;
  std::unique_ptr<platform::Sound> you_winsound;
  std::unique_ptr<platform::Sound> selectSnd;
  std::unique_ptr<platform::Sound> clear_sound;
  std::unique_ptr<platform::Sound> click_sound;
  std::unique_ptr<platform::Sound> coin_snd;
  std::unique_ptr<platform::Sound> bet_snd;
  std::unique_ptr<platform::Sound> timer_snd;
  std::unique_ptr<platform::Sound> win_snd;
  std::unique_ptr<platform::Sound> for_wheel_end_snd;
  std::unique_ptr<platform::Sound> tripple_snd;
  std::unique_ptr<platform::Sound> tripple_coin_snd;
  std::unique_ptr<platform::Sound> fortune_timer_snd;
  std::unique_ptr<platform::Sound> coin_clickSnd;
  std::unique_ptr<platform::Sound> ticket1;
  std::unique_ptr<platform::Sound> cling_snd;
  std::unique_ptr<platform::Sound> fortune_noMre_bets_snd;
  std::unique_ptr<platform::Sound> place_your_bets;
  std::unique_ptr<platform::Sound> no_more_bets;

  // The start-up's groups, in its order. An instance made by an earlier run is kept, so a
  // game holding one never holds a dangling sound.
  void createClick(platform::SoundLibrary& library);
  void createGameSounds(platform::SoundLibrary& library);  // you_winsound .. cling_snd
  void createFortuneNoMoreBets(platform::SoundLibrary& library);
  void createBettingVoices(platform::SoundLibrary& library);  // place_your_bets, no_more_bets
};

// The host's shared sounds; fields stay empty until the start-up has run.
SharedSounds& sharedSounds(Host& host);
// Plays a shared sound once when it exists.
void play(const std::unique_ptr<platform::Sound>& sound, int loops = 1);

}  // namespace shell
