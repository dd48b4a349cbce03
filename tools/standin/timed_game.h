#pragma once

#include "tools/standin/game_module.h"

#include <QJsonArray>
#include <QPair>

namespace standin {

// The table of what one timed game's start reply and draws look like.
struct TimedGameRules {
  QString id;
  int cycle = 180;     // seconds of a draw period
  QString elapsedKey;  // seconds already elapsed, under this key
  int historyLength = 10;
  DrawBook::ResultOf result;          // a drawn result from a random value
  QList<QPair<QString, int>> limits;  // limit lists: key and length
  double limit = 5000;                // most points one account may stake on a position per draw
  double payout = 9;                  // a winning stake pays this many times, times the multiplier
  bool sendsWinPosition = true;
  // Writes the history keys from the past draws, newest first.
  std::function<void(QJsonObject&, const QList<Draw>&)> history;
  // Keys of the game's own beyond the common ones.
  std::function<void(QJsonObject&, const TimedGameRules&)> extra;

  // The common calls (time, bet, win, take) of a game with one stake list of `positions`.
  int positions = 0;  // 0: the game answers its calls itself
  QString winNumberKey = QStringLiteral("winNumber");
  QString wonKey = QStringLiteral("winAmount");
  QString multiplierKey = QStringLiteral("double_bonus");
  bool winSendsDrawNumber = false;  // the result's game_play
  QString claimBalanceKey = QStringLiteral("balance");
  // The result's history keys; empty: the start reply's.
  std::function<void(QJsonObject&, const QList<Draw>&)> winHistory;
  // Keys of the game's own in the result (a race's legs), from the draw.
  std::function<void(QJsonObject&, const Draw&)> winExtra;
};

// A game drawn in fixed periods aligned to the clock. The draw is made `kDrawLead` seconds
// before the period ends, so a result asked at five seconds left is ready; bets close then.
class TimedGame : public GameModule {
 public:
  static constexpr int kDrawLead = 6;

  TimedGame(World& world, TimedGameRules rules) : GameModule(world), rules_(std::move(rules)) {}

  QString id() const override { return rules_.id; }
  QJsonObject start(Account& account, const Fields& fields) override;
  std::optional<QJsonObject> call(const QString& name, Account& account, const Fields& fields) override;
  void catchUp() override;
  bool forceNextDraw(int result, int multiplier) override;

 protected:
  qint64 currentPeriod() const { return world_.clock.period(rules_.cycle); }
  int elapsed() const { return world_.clock.elapsed(rules_.cycle); }
  bool isDrawn(qint64 period) const;
  bool bettingOpen() const { return !isDrawn(currentPeriod()); }
  Draw drawOf(qint64 period) const;
  // The last `n` draws made, newest first.
  QList<Draw> recentDraws(int n) const;
  // What `account` may still stake on each position in `period`; the positions start at
  // `first` of the ticket's stakes.
  QJsonArray limitsFor(const Account& account, int length, qint64 period, int first = 0) const;
  // The period a result request is about: the current one once drawn; early in a period, the
  // one that just ended; nothing while the current draw is still to come ("wait").
  std::optional<qint64> resultPeriod() const;
  // The history's draws from `period` back, newest first.
  QList<Draw> historyFrom(qint64 period) const;
  QString nextDrawText() const;

  // Books a ticket; the refusal text, or empty with `placed` set.
  QString placeBet(Account& account, const QList<double>& stakes, const Fields& fields, Ticket** placed);
  // Pays a drawn winning ticket once; the refusal text, or empty with `paid` set.
  QString claim(Account& account, const QString& ticketId, Ticket** paid);
  // The win of `ticket` in `draw`: its stake on the drawn position, times payout and multiplier.
  virtual double winOf(const Ticket& ticket, const Draw& draw) const;

  // The common calls, for a game with `rules_.positions` set.
  QJsonObject timeReply() const;
  QJsonObject betReply(Account& account, const Fields& fields);
  QJsonObject winReply(Account& account);
  QJsonObject takeReply(Account& account, const Fields& fields);
  double winningsOf(const Account& account, qint64 period) const;

  TimedGameRules rules_;
};

QJsonObject refusal(const QString& text);

// Common shapes of history keys.
QJsonArray resultsOf(const QList<Draw>& draws);
QJsonArray multipliersOf(const QList<Draw>& draws);
QJsonArray timesOf(const QList<Draw>& draws);

}  // namespace standin
