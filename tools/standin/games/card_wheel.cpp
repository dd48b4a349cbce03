/*
 * Takes bets on a board of cards, reports draws and pays out claims, with everything that differs
 * between the games coming from the two rule sets given at construction. The period clock, draws,
 * tickets and balances are reached through TimedGame. A bet's list is stripped of its line entries
 * before it becomes a ticket, so a ticket's stakes line up with the cell numbers that slotOf
 * returns, and winOf depends on that. A terminal bets, asks for the result once the period is
 * drawn, then claims with the unique_id that the bet returned.
 */
#include "tools/standin/games/card_wheel.h"

#include <QJsonDocument>

namespace standin {
namespace {

// A result asked this early in a period is taken to be about the draw that just ended.
constexpr int kLateAskGrace = 10;

}  // namespace

CardWheelGame::CardWheelGame(World& world, TimedGameRules rules, CardWheelRules cards)
    : TimedGame(world, std::move(rules)), cards_(std::move(cards)) {}

QJsonObject CardWheelGame::start(Account& account, const Fields& fields) {
  QJsonObject r = TimedGame::start(account, fields);
  // Inserting under an existing key replaces its value, so this list, with the line entries in
  // front, is the one sent whatever the base reply held under max_limit.
  r.insert(QStringLiteral("max_limit"), limitList(account, currentPeriod()));
  return r;
}

std::optional<QJsonObject> CardWheelGame::call(const QString& name, Account& account, const Fields& fields) {
  if (name == QLatin1String("time"))
    return QJsonObject{{QStringLiteral("status"), true}, {QStringLiteral("seconds"), elapsed()}};
  if (name == QLatin1String("bet")) return bet(account, fields);
  if (name == QLatin1String("win")) return win(account);
  if (name == QLatin1String("take")) return take(account, fields);
  return std::nullopt;
}

double CardWheelGame::winOf(const Ticket& ticket, const Draw& draw) const {
  const int slot = cards_.slotOf(draw.result);
  // A draw that names no cell, or a ticket with too few stakes, wins nothing instead of indexing
  // outside the list. With a payout of 10, a stake of 5 on the drawn cell and a multiplier of 2
  // give 100.
  if (slot < 0 || slot >= ticket.stakes.size()) return 0;
  return ticket.stakes[slot] * rules_.payout * draw.multiplier;
}

QJsonArray CardWheelGame::limitList(const Account& account, qint64 period) const {
  QJsonArray out;
  // Line entries take no stakes, so they show the plain limit; only the cells get a figure worked
  // out for this account and period.
  for (int i = 0; i < cards_.lineEntries; ++i) out.append(rules_.limit);
  for (const QJsonValue& v : limitsFor(account, cards_.cells, period)) out.append(v);
  return out;
}

QJsonObject CardWheelGame::bet(Account& account, const Fields& fields) {
  const QJsonDocument doc = QJsonDocument::fromJson(fields.value(QStringLiteral("bet_values")).toUtf8());
  const QJsonArray values = doc.array();
  // With 7 line entries and 12 cells the list must hold exactly 19 numbers. Text that is not a
  // JSON array is refused here too.
  if (!doc.isArray() || values.size() != cards_.lineEntries + cards_.cells)
    return refusal(QStringLiteral("Invalid bet"));
  QList<double> stakes;
  for (int i = 0; i < values.size(); ++i) {
    if (!values[i].isDouble()) return refusal(QStringLiteral("Invalid bet"));
    if (i < cards_.lineEntries) {
      // A stake on a line entry is refused rather than dropped, since the ticket has no place to
      // keep it.
      if (values[i].toDouble() != 0) return refusal(QStringLiteral("Invalid bet"));
      continue;
    }
    stakes.append(values[i].toDouble());
  }
  Ticket* t = nullptr;
  // The ticket pointer is read only after placeBet returns an empty refusal.
  if (const QString refused = placeBet(account, stakes, fields, &t); !refused.isEmpty()) return refusal(refused);
  return {
      {QStringLiteral("status"), true},
      {QStringLiteral("unique_id"), t->id},
      {QStringLiteral("max_limit"), limitList(account, t->period)},
      {QStringLiteral("bet_details"), values},
      {QStringLiteral("draw_time"), DrawClock::dateTimeText((t->period + 1) * rules_.cycle)},
      {QStringLiteral("bet_time"), DrawClock::dateTimeText(t->placedAt)},
      {QStringLiteral("total_bet"), QString::number(t->total, 'g', 15)},
  };
}

QJsonObject CardWheelGame::win(Account& account) {
  qint64 p = currentPeriod();
  // Until the current period is drawn, an ask in its first 10 seconds gets the previous period's
  // result: at 9 seconds the answer is for p - 1, at 10 it is "wait".
  if (!isDrawn(p)) {
    if (elapsed() >= kLateAskGrace) return {{QStringLiteral("status"), QStringLiteral("wait")}};
    --p;
  }
  const Draw d = drawOf(p);
  const double won = winningsOf(account, p);
  QList<Draw> past;
  // Counting down from p puts the newest draw first, the order resultHistory expects.
  for (int i = 0; i < rules_.historyLength; ++i) past.append(drawOf(p - i));
  QJsonObject r{
      {QStringLiteral("status"), true},
      {QStringLiteral("credit"), account.balance},
      {QStringLiteral("winNumber"), d.result},
      {QStringLiteral("game_play"), p},  // the draw just made; the terminal counts on from it
      {QStringLiteral("next_draw"), DrawClock::dateTimeText((p + 2) * rules_.cycle)},
      {cards_.multiplierKey, d.multiplier},
      {QStringLiteral("winAmount"), won},
      {QStringLiteral("max_limit"), limitList(account, p + 1)},
  };
  cards_.resultHistory(r, past);
  return r;
}

QJsonObject CardWheelGame::take(Account& account, const Fields& fields) {
  Ticket* t = nullptr;
  if (const QString refused = claim(account, fields.value(QStringLiteral("unique_id")), &t); !refused.isEmpty())
    return refusal(refused);
  return {
      {QStringLiteral("status"), true},
      {QStringLiteral("total_won"), t->win},
      {QStringLiteral("credit"), account.balance},
  };
}

}  // namespace standin
