// Double Chance, game "30": a two-digit number on two wheels, 180 s periods. A ticket stakes
// on the units digit (Andar), the tens digit (Bahar) and the number itself, sent as three
// comma lists; the ticket keeps them as one list of 120: Andar 0-9, Bahar 0-9, numbers 00-99.
#include "tools/standin/timed_game.h"

#include <cmath>

namespace standin {
namespace {

constexpr int kDigits = 10;
constexpr int kNumbers = 100;
// Offsets into the ticket's single stake list: units digits start at 0, tens digits at 10 and
// numbers at 20. Betting, limits and winnings must all use the same layout.
constexpr int kBaharFirst = kDigits;
constexpr int kNumberFirst = 2 * kDigits;
// A digit pays ten times its stake, the number a hundred times, each times the multiplier.
constexpr double kDigitPays = 10;
constexpr double kNumberPays = 100;

// Splits each result into its two digits, so 47 adds 7 to the units and 4 to the tens, and 5 adds
// 5 and 0. It serves both as the rules' history callback and for the result reply, which keeps the
// keys alike in both.
void addHistory(QJsonObject& o, const QList<Draw>& past) {
  QJsonArray units, tens;
  for (const Draw& d : past) {
    units.append(d.result % 10);
    tens.append(d.result / 10);
  }
  o.insert(QStringLiteral("double_history_andar"), units);
  o.insert(QStringLiteral("double_history_bahar"), tens);
  o.insert(QStringLiteral("double_history"), resultsOf(past));
  o.insert(QStringLiteral("history_time"), timesOf(past));
  o.insert(QStringLiteral("history_bonus"), multipliersOf(past));
}

TimedGameRules rules() {
  TimedGameRules s;
  s.id = QStringLiteral("30");
  s.cycle = 180;
  s.elapsedKey = QStringLiteral("time");
  // The remainder keeps results within 0 to 99, which gives one tens digit and one units digit.
  s.result = [](quint64 r) { return static_cast<int>(r % kNumbers); };
  s.limits = {{QStringLiteral("andar_limit"), kDigits},
              {QStringLiteral("bahar_limit"), kDigits},
              {QStringLiteral("double_limit"), kNumbers}};
  s.history = addHistory;
  return s;
}

// "1,0,5": exactly `length` finite numbers, none negative; empty when the text is not that.
QList<double> commaList(const QString& text, int length) {
  const QStringList items = text.split(QLatin1Char(','));
  // Splitting keeps empty items, so "1,,5" counts as three and then fails on the middle one, which
  // is no number. As the callers ask for 10 or 100 items, an empty list can only mean bad text.
  if (items.size() != length) return {};
  QList<double> out;
  for (const QString& item : items) {
    bool ok = false;
    const double v = item.toDouble(&ok);
    if (!ok || !std::isfinite(v) || v < 0 || item.trimmed() != item) return {};
    out << v;
  }
  return out;
}

QJsonArray part(const QList<double>& stakes, int first, int length) {
  QJsonArray a;
  // QList::value returns 0 for an index past the end, so a short list is padded with zeros.
  for (int i = 0; i < length; ++i) a.append(stakes.value(first + i));
  return a;
}

class DoubleChance : public TimedGame {
 public:
  explicit DoubleChance(World& world) : TimedGame(world, rules()) {}

  std::optional<QJsonObject> call(const QString& name, Account& account, const Fields& fields) override {
    if (name == QLatin1String("time")) return timeReply();
    if (name == QLatin1String("bet")) return bet(account, fields);
    if (name == QLatin1String("win")) return win(account);
    if (name == QLatin1String("take")) return take(account, fields);
    return std::nullopt;
  }

 protected:
  double winOf(const Ticket& t, const Draw& d) const override {
    // Both checks guard the direct indexing below: the result must have two digits at most, and
    // the ticket must hold all 120 stakes.
    if (d.result < 0 || d.result >= kNumbers || t.stakes.size() != kNumberFirst + kNumbers) return 0;
    // The three stakes are paid independently and added up. For result 47, stakes of 2 on units 7,
    // 3 on tens 4 and 1 on number 47 give 20 + 30 + 100 = 150, and a multiplier of 2 makes it 300.
    const double won = t.stakes[d.result % 10] * kDigitPays + t.stakes[kBaharFirst + d.result / 10] * kDigitPays +
                       t.stakes[kNumberFirst + d.result] * kNumberPays;
    return won * d.multiplier;
  }

 private:
  // The last argument of limitsFor is where each group starts in the stake list, so it has to
  // follow the order in which bet joins the groups.
  void addLimits(QJsonObject& o, const Account& account, qint64 period) const {
    o.insert(QStringLiteral("andar_limit"), limitsFor(account, kDigits, period, 0));
    o.insert(QStringLiteral("bahar_limit"), limitsFor(account, kDigits, period, kBaharFirst));
    o.insert(QStringLiteral("double_limit"), limitsFor(account, kNumbers, period, kNumberFirst));
  }

  QJsonObject bet(Account& account, const Fields& fields) {
    const QList<double> andar = commaList(fields.value(QStringLiteral("bet_andar")), kDigits);
    const QList<double> bahar = commaList(fields.value(QStringLiteral("bet_bahar")), kDigits);
    const QList<double> numbers = commaList(fields.value(QStringLiteral("bet_double")), kNumbers);
    // One unreadable list refuses the whole bet before placeBet is called, so no ticket is made
    // from the other two.
    if (andar.isEmpty() || bahar.isEmpty() || numbers.isEmpty()) return refusal(QStringLiteral("Invalid bet"));
    Ticket* t = nullptr;
    // The joining order fixes the offsets: units, tens, numbers. Changing it would pay stakes on
    // the wrong digits without any error.
    if (const QString refused = placeBet(account, andar + bahar + numbers, fields, &t); !refused.isEmpty())
      return refusal(refused);
    // The stakes are read back from the ticket, not from the request. The draw time is the end of
    // the ticket's period: period 10 gives 11 * 180 = 1980.
    QJsonObject o{
        {QStringLiteral("status"), true},
        {QStringLiteral("unique_id"), t->id},
        {QStringLiteral("bet_andar"), part(t->stakes, 0, kDigits)},
        {QStringLiteral("bet_bahar"), part(t->stakes, kBaharFirst, kDigits)},
        {QStringLiteral("bet_double"), part(t->stakes, kNumberFirst, kNumbers)},
        {QStringLiteral("draw_time"), DrawClock::dateTimeText((t->period + 1) * rules_.cycle)},
        {QStringLiteral("bet_time"), DrawClock::dateTimeText(t->placedAt)},
        {QStringLiteral("total_bet"), QString::number(t->total, 'g', 15)},
    };
    addLimits(o, account, t->period);
    return o;
  }

  QJsonObject win(Account& account) {
    const std::optional<qint64> at = resultPeriod();
    // No period to report yet is a normal answer, sent as a "wait" status and not as a refusal.
    if (!at) return {{QStringLiteral("status"), QStringLiteral("wait")}};
    const qint64 p = *at;
    const Draw d = drawOf(p);
    // The next draw is the one that ends period p + 1, hence p + 2 cycles: after period 10 it
    // falls at 12 * 180 = 2160.
    QJsonObject o{
        {QStringLiteral("status"), true},
        {QStringLiteral("credit"), account.balance},
        {QStringLiteral("winNumber"), d.result},
        {QStringLiteral("game_play"), p},
        {QStringLiteral("next_draw"), DrawClock::dateTimeText((p + 2) * rules_.cycle)},
        {QStringLiteral("double_bonus"), d.multiplier},
        {QStringLiteral("winAmount"), winningsOf(account, p)},
    };
    // The result belongs to period p, but the limits are for the period after it, where the next
    // stakes go.
    addLimits(o, account, p + 1);
    addHistory(o, historyFrom(p));
    return o;
  }

  QJsonObject take(Account& account, const Fields& fields) {
    Ticket* t = nullptr;
    // A refused claim returns before the ticket pointer is used.
    if (const QString refused = claim(account, fields.value(QStringLiteral("unique_id")), &t); !refused.isEmpty())
      return refusal(refused);
    return {
        {QStringLiteral("status"), true},
        {QStringLiteral("total_won"), t->win},
        {QStringLiteral("credit"), account.balance},
        {QStringLiteral("game_play"), currentPeriod()},
    };
  }
};

// Being a namespace-scope object, it hands over the factory when static initialisation runs;
// nothing in the program has to call it by name.
const GameRegistration registration([](World& world) { return std::make_unique<DoubleChance>(world); });

}  // namespace
}  // namespace standin
