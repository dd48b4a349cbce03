#pragma once
// What both Andar Bahar tables do with their shared objects: the chosen coin, the music and info
// buttons, the sounds, showing and flying cards on the flying-card layer, and the win banner's
// count-up. Each game has its own instance with its own sound names.
#include "games/kernel/betting_switch.h"
#include "games/kernel/visit.h"
#include "games/andar_bahar/count_up.h"
#include "platform/sound/sound_library.h"
#include "shell/host/host.h"

#include <QPointer>

#include <array>
#include <memory>
#include <vector>

namespace games {

enum class TableSound {
  BettingOpens,
  LastChance,
  NoMoreBets,
  Button,
  CoinChosen,
  ChipPlaced,
  CardToAndar,
  CardToBahar,
  HouseCard,
  Win,
};
using TableSoundNames = std::array<QString, 10>;  // by TableSound

class CardTable {
 public:
  // Its flights and the count-up run on the game's visit, so leaving ends them.
  CardTable(shell::Host& host, Visit& visit, TableSoundNames sounds);
  ~CardTable();
  CardTable(const CardTable&) = delete;
  CardTable& operator=(const CardTable&) = delete;

  // The screen set-up's part: sounds made, cards and banner hidden, coins and buttons on their
  // entry looks, sound on.
  void setUp();
  // Coin presses and the music toggle belong to betting: they are armed with it.
  void addBettingWirings(BettingSwitch& betting);
  void showBetting(bool open);  // the music and info buttons' looks

  void chooseCoin(int value);
  double coinValue() const { return coinValue_; }
  bool muted() const { return mute_; }
  void toggleMusic();
  void play(TableSound sound);

  void showCard(const QString& name, int card);
  // A new card showing `card` on the flying-card layer at `at`, listed; null off the screen.
  platform::Node* launchCard(int card, QPointF at, double scale, double alpha);
  // The end of a flight: the flying card hidden (it stays listed), the destination shows it.
  void landCard(platform::Node* flying, const QString& destination);
  void clearFlyingCards();
  int flyingCards() const { return static_cast<int>(flying_.size()); }

  void startCountUp(double win);  // nothing for a win of 0 or less
  void stopCountUp();

  // Leaving the table: sounds stopped, the count-up removed, the flying-card layer cleared (the
  // visit's end stops the tweens and delayed calls).
  void leave();

 private:
  platform::Control control(const QString& name) const { return host_.find(name); }

  shell::Host& host_;
  Visit& visit_;
  TableSoundNames names_;
  std::vector<std::unique_ptr<platform::Sound>> sounds_;
  std::vector<QPointer<platform::Node>> flying_;
  WinCountUp countUp_;
  double coinValue_ = 5;
  bool mute_ = false;
  int launched_ = 0;
};

}  // namespace games
