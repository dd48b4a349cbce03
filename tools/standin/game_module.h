#pragma once

#include "tools/standin/accounts.h"
#include "tools/standin/draw_book.h"
#include "tools/standin/draw_clock.h"
#include "tools/standin/form_fields.h"
#include "tools/standin/ticket_book.h"

#include <QJsonObject>
#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace standin {

// What the games share of the stand-in's state.
struct World {
  Accounts& accounts;
  TicketBook& tickets;
  DrawClock& clock;
  DrawBook& draws;
};

// A game of the stand-in game server. Each game lives in its own file under games/ and
// registers itself with a GameRegistration; the server routes calls to it by `game_id`.
class GameModule {
 public:
  explicit GameModule(World& world) : world_(world) {}
  virtual ~GameModule() = default;

  virtual QString id() const = 0;
  // The `/api/start` reply for a signed-in account.
  virtual QJsonObject start(Account& account, const Fields& fields) = 0;
  // Any other game call (`time`, `bet`, `win`, `take` ...); nothing when the game has no such call.
  virtual std::optional<QJsonObject> call(const QString& name, Account& account, const Fields& fields) {
    Q_UNUSED(name)
    Q_UNUSED(account)
    Q_UNUSED(fields)
    return std::nullopt;
  }
  // Brings the game up to the clock: settles tickets whose draw has come.
  virtual void catchUp() {}
  // Fixes the result of the next draw still to come; false when the game cannot.
  virtual bool forceNextDraw(int result, int multiplier) {
    Q_UNUSED(result)
    Q_UNUSED(multiplier)
    return false;
  }

 protected:
  World& world_;
};

using GameFactory = std::function<std::unique_ptr<GameModule>(World&)>;

const QList<GameFactory>& registeredGames();

struct GameRegistration {
  explicit GameRegistration(GameFactory factory);
};

}  // namespace standin
