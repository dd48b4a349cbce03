/*
 * Declares the game object that fills in the timed core's hooks, along with the design and the
 * install function that the game definition uses.
 */
#pragma once
// Lucky Three: three cells taking one-point stakes on the timed-game core, a one-minute period.
#include "games/kernel/timed_game.h"
#include "platform/display/stage.h"
#include "tests/games/new_game/lucky_three/lucky_three_definition.h"

namespace games {

class LuckyThree : public TimedGame {
 public:
  explicit LuckyThree(shell::Host& host);

  void setUp();
  void resetState();

 protected:
  // The argument is not used: the text is read from the countdown itself.
  void tickText(int remaining) override;
  void closeOfBetting() override { closeBetting(); }
  void resultShow(const shell::ServerReply& reply, int ticketSerialAtAsk) override;
  void endOfDraw() override;
  void ticketAccepted(const SentTicket&, const shell::ServerReply&) override {}
  void leaving(const QString&) override;

 private:
  void stake(int cell);
  void show();

  // Belongs to the host, which hands the same group to the launch row.
  LuckyGroup& g_;
};

platform::Design luckyThreeDesign();
void installLuckyThree(shell::Host& host);

}  // namespace games
