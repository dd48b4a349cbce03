/*
 * Maps sound names to the resource paths of their WAV files through one constant table. The table
 * is the only source for both functions: soundNames() lists its first column in table order, and
 * soundFile() searches that column and builds a path from the second. SoundLibrary relies on the
 * empty answer for a missing name to tell known sounds from unknown ones.
 */
#include "platform/sound/sound_names.h"

#include <iterator>

namespace platform {
namespace {

// One name and the file that plays it. Several rows may point to one file: click_snd, clicksnd and
// ab_btn_snd all play click.
struct Entry {
  // Must be unique in the table, since the search stops at the first match and a second row with
  // the same name would never be reached.
  const char* name;
  // The bare file name; soundFile() adds the folder and the .wav ending, so neither belongs here.
  const char* file;
};

// Files live in art/sounds and are compiled in under :/sounds.
constexpr Entry table[] = {
    // Shared by all games.
    {"click_snd", "click"},
    {"clicksnd", "click"},
    {"finalbell", "bell"},
    {"selectSound", "select"},
    {"clearsnd", "clear"},
    {"coin_sound", "coin"},
    {"bet_sound", "chip"},
    {"tripple_sound", "tick_triple"},
    {"tic_sound", "tick"},
    {"win_sound", "win"},
    {"for_wheel_end", "wheel_stop"},
    {"tripple_coin", "coin_triple"},
    {"coin_click_snd", "coin_click"},
    {"got_my_ticket", "ticket"},
    {"cling_sound", "cling"},
    {"no_more_sound", "voice_no_more_bets"},
    {"place_bet_sound", "voice_place_your_bets"},
    // Wheels and reels.
    {"spin_win_sound", "wheel_spin"},
    {"tripple_wheel", "wheel_spin"},
    {"all_wheel_sound", "wheel_spin"},
    {"SlotReelSound", "reel"},
    {"slotWinSound", "win"},
    {"snd_pingpong_anim", "step"},
    // The race.
    {"race_sound", "race"},
    {"winnerSound", "fanfare"},
    {"horse_start_sound", "start_bell"},
    {"soundCamera", "camera"},
    {"soundGateOpen", "gate"},
    // The twelve symbols' calls.
    {"titli_snd_lion", "animal_lion"},
    {"titli_snd_bird", "animal_bird"},
    {"titli_snd_cat", "animal_cat"},
    {"titli_snd_koel", "animal_koel"},
    {"titli_snd_crow", "animal_crow"},
    {"titli_snd_goat", "animal_goat"},
    {"titli_snd_rooster", "animal_rooster"},
    {"titli_snd_horse", "animal_horse"},
    {"titli_snd_dog", "animal_dog"},
    {"titli_snd_cow", "animal_cow"},
    {"titli_snd_monkey", "animal_monkey"},
    {"titli_snd_elephant", "animal_elephant"},
    // The card tables.
    {"sfx_place_bets", "voice_place_your_bets"},
    {"sfx_last_chance", "voice_last_chance"},
    {"sfx_nomoregames", "voice_no_more_bets"},
    {"abc_snd_lastChance", "voice_last_chance"},
    {"abc_snd_nomore", "voice_no_more_bets"},
    {"ab_btn_snd", "click"},
    {"ab_select_cn_snd", "coin_click"},
    {"abc_snd_chipSelection", "coin_click"},
    {"ab_chipPlace", "chip"},
    {"andar_snd", "card"},
    {"bahar_snd", "card"},
    {"abc_snd_cardSwipe", "card"},
    {"ab_hse_snd", "house_card"},
    {"ab_youwinsn", "fanfare"},
};

}  // namespace

// Names that share a file are listed separately, so the list is longer than the set of files.
QStringList soundNames() {
  QStringList names;
  names.reserve(int(std::size(table)));
  for (const Entry& e : table) names << QString::fromLatin1(e.name);
  return names;
}

// A linear search with an exact, case-sensitive match: coin_sound gives :/sounds/coin.wav, while
// Coin_Sound gives an empty string. The path is only put together, and whether the resource exists
// is not checked here.
QString soundFile(const QString& name) {
  for (const Entry& e : table) {
    if (name == QLatin1String(e.name)) return QStringLiteral(":/sounds/%1.wav").arg(QLatin1String(e.file));
  }
  return {};
}

}  // namespace platform
