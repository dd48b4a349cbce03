#pragma once
// One card wheel game, run from its table: the board and its stakes, the draw cycle with its
// wheel, and tickets and claims, on the shared game kernel.
#include "games/card_wheels/card_wheel/card_wheel_table.h"
#include "games/kernel/timed_game.h"
#include "platform/sound/sound_library.h"
#include "shell/host/host.h"
#include "shell/server/server_reply.h"

#include <memory>
#include <optional>

namespace games {

// What a true result reply brings, read whole before any of it is applied.
struct CardWheelResult {
  double credit = 0;
  int slot = -1;
  double drawNumber = 0;
  QString nextDraw;
  double win = 0;
  double multiplier = 1;
  std::optional<QList<double>> limits;  // none: those in force stay
  bool hasHistory = false;
  QList<double> history;
  QStringList historyTime;
  QList<double> historyBonus;
};

class CardWheel : public TimedGame {
 public:
  CardWheel(shell::Host& host, const CardWheelTable& table);
  ~CardWheel() override;

  const CardWheelTable& table() const { return t_; }
  void resetState();
  void setUp();
  void showPrintError(const QString& text);

  bool buySend() const { return flight_.busy(); }
  bool winReceived() const { return winReceived_; }
  bool spinning() const { return spinning_; }
  double coin() const { return coin_; }
  int triesLeft() const { return result_.triesLeft(); }
  int visit() const { return visit_.number(); }
  int remaining() const { return countdown_.remaining(); }

  // Board and stakes.
  void stakeOn(int slot);  // the stake rule on one cell
  void pressCell(int slot);
  void pressLine(int line);
  void removeCell(int slot);
  void removeLine(int line);
  void clearAll();
  void repeat();
  void doubleUp();
  void randomPick(int count);
  void chooseCoin(int index);
  void openBetting();
  void closeBetting() override;
  void setLimits(const QList<double>& list);
  void resetBoard();
  // Draw cycle.
  void startSpin();
  void spinFrame();
  void endDraw();
  void drawHistory();
  // Tickets and claims.
  void buy();
  void claim(const QString& id);
  void close() { leaveToLobby(); }

 private:
  // The core's hooks.
  void tickText(int remaining) override;
  void ticked(int remaining) override;
  void closeOfBetting() override;
  void resultShow(const shell::ServerReply& r, int ticketSerialAtAsk) override {
    applyResult(readResult(r), ticketSerialAtAsk);
  }
  void endOfDraw() override;
  void leaving(const QString&) override { spinning_ = false; }

  void play(GameSounds::Shared sound) { sounds_.playShared(sound); }
  void wireBetting();
  void drawLimitReached() override { showDrawLimit(); }
  void tableLimitReached() override { showTableLimit(); }
  void showMessage(const QString& text);
  void clearWinShow();  // the last draw's pop-up and coins, gone when a claim's message opens
  void showTableLimit();
  void showDrawLimit();
  void showCell(int slot);
  void showTotals();
  void showNextDraw();
  void turnWheelsTo(int slot);
  void applyResult(const CardWheelResult& r, int ticketSerialAtAsk);
  CardWheelResult readResult(const shell::ServerReply& r) const;
  void ticketAccepted(const SentTicket& sent, const shell::ServerReply& r) override;

  CardWheelTable t_;  // bound to the game's launcher row
  CardWheelGroup g_;
  QList<bool> hasLimit_;  // a cell the limits list did not cover takes no stake, silently
  double coin_ = 2;
  bool rotationWait_ = false;
  bool winReceived_ = false;
  bool spinning_ = false;
  int winSlot_ = -1;
  double win_ = 0;
  double multiplier_ = 1;
  double speed_ = 0;
  double slowAngle_ = 0;
  QString lastTicketId_;
};

// Registers a card wheel game with the host: its launcher entry, screen design and set-up.
void installCardWheel(shell::Host& host, const CardWheelTable& table);
// The installed game of that prefix, or null.
CardWheel* findCardWheel(shell::Host& host, const QString& prefix);

}  // namespace games
