#pragma once
// The Classic table of the real terminal, on the real clock, against the stand-in's live table
// over the real socket: helpers to set the table up and to wait for what a player would see.
#include "games/andar_bahar/andar_bahar_classic/andar_bahar_classic.h"
#include "tests/support/live/live_terminal.h"

#include <QJsonArray>
#include <QJsonObject>

namespace testsupport {

struct ClassicLive {
  explicit ClassicLive(LiveTerminal& terminal);

  LiveTerminal& t;
  games::AndarBaharClassic* table = nullptr;

  bool waitFor(const std::function<bool()>& done, int seconds);
  bool bettingOpen(int round);
  // The stand-in's table: its timing from the next phase, the next game's deck, a game now.
  bool setTable(int roundTime, int afterDealMs);
  bool nextDeck(int home, const QJsonArray& cards);
  bool startNow();
  bool fault(const QString& kind);
  QJsonObject tableState();
  // Signs in, starts a fresh game on the stand-in and enters the table: round 1's betting open.
  bool signInAndSit();
  bool stake(const QString& box, int coin);
  // Every Classic connection is gone: the table's and, at the stand-in, every socket.
  bool nothingRuns();
};

}  // namespace testsupport
