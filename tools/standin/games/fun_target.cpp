// Fun Target, game "118": ten numbers on one wheel with a bonus multiplier, 180 s periods.
#include "tools/standin/timed_game.h"

#include <QJsonDocument>

namespace standin {
namespace {

constexpr int kNumbers = 10;
// A result asked this early in a period is taken to be about the draw that just ended.
constexpr int kLateAskGrace = 10;

TimedGameRules funTargetRules() {
  TimedGameRules s;
  s.id = QStringLiteral("118");
  s.cycle = 180;
  s.elapsedKey = QStringLiteral("fortune_time");
  s.result = [](quint64 r) { return static_cast<int>(r % kNumbers); };
  s.limits = {{QStringLiteral("max_limit"), kNumbers}};
  s.history = [](QJsonObject& o, const QList<Draw>& past) {
    o.insert(QStringLiteral("last_bonus"), past.first().multiplier);
    o.insert(QStringLiteral("fortune_history"), resultsOf(past));
    o.insert(QStringLiteral("fortune_history_time"), timesOf(past));
    o.insert(QStringLiteral("fortune_history_bonus"), multipliersOf(past));
  };
  return s;
}

QJsonObject refusal(const QString& text) { return {{QStringLiteral("status"), false}, {QStringLiteral("msg"), text}}; }

class FunTarget : public TimedGame {
 public:
  explicit FunTarget(World& world) : TimedGame(world, funTargetRules()) {}

  std::optional<QJsonObject> call(const QString& name, Account& account, const Fields& fields) override {
    if (name == QLatin1String("time"))
      return QJsonObject{{QStringLiteral("status"), true}, {QStringLiteral("seconds"), elapsed()}};
    if (name == QLatin1String("bet")) return bet(account, fields);
    if (name == QLatin1String("win")) return win(account);
    if (name == QLatin1String("take")) return take(account, fields);
    return std::nullopt;
  }

 private:
  QJsonObject bet(Account& account, const Fields& fields) {
    const QJsonDocument doc = QJsonDocument::fromJson(fields.value(QStringLiteral("bet_values")).toUtf8());
    const QJsonArray values = doc.array();
    if (!doc.isArray() || values.size() != kNumbers) return refusal(QStringLiteral("Invalid bet"));
    QList<double> stakes;
    for (const QJsonValue& v : values) {
      if (!v.isDouble()) return refusal(QStringLiteral("Invalid bet"));
      stakes.append(v.toDouble());
    }
    Ticket* t = nullptr;
    if (const QString refused = placeBet(account, stakes, fields, &t); !refused.isEmpty()) return refusal(refused);
    QJsonArray details;
    for (double s : t->stakes) details.append(s);
    return {
        {QStringLiteral("status"), true},
        {QStringLiteral("unique_id"), t->id},
        {QStringLiteral("max_limit"), limitsFor(account, kNumbers, t->period)},
        {QStringLiteral("play_details"), details},
        {QStringLiteral("draw_time"), DrawClock::dateTimeText((t->period + 1) * rules_.cycle)},
        {QStringLiteral("bet_time"), DrawClock::dateTimeText(t->placedAt)},
        {QStringLiteral("total_bet"), QString::number(t->total, 'g', 15)},
    };
  }

  QJsonObject win(Account& account) {
    qint64 p = currentPeriod();
    if (!isDrawn(p)) {
      if (elapsed() >= kLateAskGrace) return {{QStringLiteral("status"), QStringLiteral("wait")}};
      --p;
    }
    const Draw d = drawOf(p);
    const double won = winningsOf(account, p);
    QList<Draw> past;
    for (int i = 0; i < rules_.historyLength; ++i) past.append(drawOf(p - i));
    return {
        {QStringLiteral("status"), true},
        {QStringLiteral("credit"), account.balance},
        {QStringLiteral("winNumber"), d.result},
        {QStringLiteral("next_draw"), DrawClock::dateTimeText((p + 2) * rules_.cycle)},
        {QStringLiteral("double_bonus"), d.multiplier},
        {QStringLiteral("winAmount"), won},
        {QStringLiteral("max_limit"), limitsFor(account, kNumbers, p + 1)},
        {QStringLiteral("history"), resultsOf(past)},
        {QStringLiteral("fortune_history_time"), timesOf(past)},
        {QStringLiteral("fortune_history_bonus"), multipliersOf(past)},
    };
  }

  double winningsOf(const Account& account, qint64 period) const {
    double sum = 0;
    const Draw d = drawOf(period);
    for (const Ticket* t : ticketsOf(account, period)) sum += winOf(*t, d);
    return sum;
  }

  QList<const Ticket*> ticketsOf(const Account& account, qint64 period) const {
    QList<const Ticket*> list;
    for (const Ticket& t : world_.tickets.all())
      if (t.gameId == rules_.id && t.uid == account.uid && t.period == period) list.append(&t);
    return list;
  }

  QJsonObject take(Account& account, const Fields& fields) {
    Ticket* t = nullptr;
    if (const QString refused = claim(account, fields.value(QStringLiteral("unique_id")), &t); !refused.isEmpty())
      return refusal(refused);
    return {
        {QStringLiteral("status"), true},
        {QStringLiteral("total_won"), t->win},
        {QStringLiteral("balance"), account.balance},
    };
  }
};

const GameRegistration registration([](World& world) { return std::make_unique<FunTarget>(world); });

}  // namespace
}  // namespace standin
