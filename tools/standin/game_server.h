#pragma once

#include "tools/standin/accounts.h"
#include "tools/standin/draw_book.h"
#include "tools/standin/draw_clock.h"
#include "tools/standin/fault_table.h"
#include "tools/standin/game_module.h"
#include "tools/standin/http_server.h"
#include "tools/standin/ticket_book.h"
#include "tools/standin/transfers.h"

#include <QHash>
#include <QJsonObject>

#include <memory>
#include <vector>

namespace standin {

// The stand-in game server: `/api/<call>` with form fields, JSON replies, the shell's calls
// here and each game's calls in its module, with the faults the control interface arms.
class GameServer {
 public:
  GameServer(quint64 seed, QString clientVersion);

  HttpReply handle(const HttpRequest& request);

  FaultTable& faults() { return faults_; }
  Accounts& accounts() { return accounts_; }
  DrawClock& clock() { return clock_; }
  // Fixes the next result of a game; false for an unknown game.
  bool forceNextDraw(const QString& gameId, int result, int multiplier);
  // How many requests of each call came in (faulted or not) since start or reset.
  QJsonObject calls() const;
  void reset();

 private:
  QJsonObject login(const Fields& f);
  QJsonObject accountCall(const QString& call, Account& a, const Fields& f, bool* known);
  QJsonObject withLists(QJsonObject reply, const Account& a) const;
  GameModule* game(const QString& id) const;

  QString clientVersion_;
  Accounts accounts_;
  Transfers transfers_{accounts_};
  TicketBook tickets_;
  DrawClock clock_;
  DrawBook draws_;
  FaultTable faults_;
  QHash<QString, int> calls_;
  World world_{accounts_, tickets_, clock_, draws_};
  std::vector<std::unique_ptr<GameModule>> games_;
};

}  // namespace standin
