/*
 * Creates the shared sounds by name from the sound library and plays them. The start-up calls the
 * create methods group by group on the one record the host holds, and each passes its fields
 * through make, which fills a field only while it is empty. Games take the record from the host
 * and hand a field to play, which does nothing for an empty one.
 */
#include "shell/startup/sounds/shared_sounds.h"

#include "shell/host/host.h"

namespace shell {

namespace {

void make(std::unique_ptr<platform::Sound>& field, platform::SoundLibrary& library, const char* name) {
  if (!field) field = library.create(QString::fromLatin1(name));
}

}  // namespace

void SharedSounds::createClick(platform::SoundLibrary& l) { make(clickSnd, l, "click_snd"); }

void SharedSounds::createGameSounds(platform::SoundLibrary& l) {
  make(you_winsound, l, "finalbell");
  make(selectSnd, l, "selectSound");
  make(clear_sound, l, "clearsnd");
  make(click_sound, l, "clicksnd");
  make(coin_snd, l, "coin_sound");
  make(bet_snd, l, "bet_sound");
  make(timer_snd, l, "tripple_sound");
  make(win_snd, l, "win_sound");
  make(for_wheel_end_snd, l, "for_wheel_end");
  // Asks for the same library name as timer_snd, yet each field owns a Sound object of its own.
  make(tripple_snd, l, "tripple_sound");
  make(tripple_coin_snd, l, "tripple_coin");
  make(fortune_timer_snd, l, "tic_sound");
  make(coin_clickSnd, l, "coin_click_snd");
  make(ticket1, l, "got_my_ticket");
  make(cling_snd, l, "cling_sound");
}

void SharedSounds::createFortuneNoMoreBets(platform::SoundLibrary& l) {
  make(fortune_noMre_bets_snd, l, "no_more_sound");
}

void SharedSounds::createBettingVoices(platform::SoundLibrary& l) {
  make(place_your_bets, l, "place_bet_sound");
  make(no_more_bets, l, "no_more_sound");
}

SharedSounds& sharedSounds(Host& host) { return host.instance<SharedSounds>(); }

void play(const std::unique_ptr<platform::Sound>& sound, int loops) {
  if (sound) sound->play(loops);
}

}  // namespace shell
