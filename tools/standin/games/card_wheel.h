#pragma once
// The card wheel games (Jeeto Joker, 16 Card, 52 Card): one board of card cells behind an
// optional run of line entries, results that name a card, and the calls time, bet, win, take.
#include "tools/standin/timed_game.h"

namespace standin {

struct CardWheelRules {
  int cells = 12;
  int lineEntries = 0;                    // entries before the cells, in stake and limit lists; no stakes
  std::function<int(int result)> slotOf;  // the cell of a drawn result, -1 for none
  QString multiplierKey;                  // the result reply's multiplier
  // The result reply's history keys from the past draws, newest first.
  std::function<void(QJsonObject&, const QList<Draw>&)> resultHistory;
};

class CardWheelGame : public TimedGame {
 public:
  CardWheelGame(World& world, TimedGameRules rules, CardWheelRules cards);
  QJsonObject start(Account& account, const Fields& fields) override;
  std::optional<QJsonObject> call(const QString& name, Account& account, const Fields& fields) override;

 protected:
  double winOf(const Ticket& ticket, const Draw& draw) const override;

 private:
  QJsonArray limitList(const Account& account, qint64 period) const;
  QJsonObject bet(Account& account, const Fields& fields);
  QJsonObject win(Account& account);
  QJsonObject take(Account& account, const Fields& fields);

  CardWheelRules cards_;
};

}  // namespace standin
