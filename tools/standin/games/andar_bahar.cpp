// Andar Bahar, game "94": a house card, then cards dealt to Andar and Bahar in turn until one of
// the house card's rank comes; 90 s periods. Cards are numbered 1 to 52 (hearts, the Dice suit,
// spades, clubs; ace to king in each); the side codes are 1 (Andar) and 2 (Bahar). The control
// interface's draw sets the house card as `number` and the winning side as `multiplier`.
#include "tools/standin/timed_game.h"

#include <QRandomGenerator64>

#include <algorithm>
#include <cmath>

namespace standin {
namespace {

constexpr int kCards = 52;
constexpr int kBoard = 22;  // positions decided by the house card alone
constexpr int kAndar = 1, kBahar = 2;
// A forced draw keeps its side in the multiplier above this mark; a random draw's multiplier
// is below it and its side follows from the period.
constexpr int kForcedSide = 100;
constexpr int kLateAskGrace = 10;

int rankOf(int card) { return card % 13 == 0 ? 13 : card % 13; }
bool matches(int card, int house) { return card % 13 == house % 13; }

// What one house card pays per staked point on each of the 22 house positions.
double housePays(int position, int card) {
  const int r = rankOf(card);
  const int suit = (card - 1) / 13;  // 0 hearts, 1 Dice, 2 spades, 3 clubs
  if (position < 13) return position + 1 == r ? 12 : 0;
  switch (position) {
    case 13:
      return r <= 6 ? 2 : 0;
    case 14:
      return r == 7 ? 12 : 0;
    case 15:
      return r >= 8 ? 2 : 0;
    case 16:
    case 17:
    case 18:
    case 19:
      return position - 16 == suit ? 3.75 : 0;
    case 20:
      return suit <= 1 ? 1.95 : 0;
    case 21:
      return suit >= 2 ? 1.95 : 0;
  }
  return 0;
}

QJsonObject refusal(const QString& text) { return {{QStringLiteral("status"), false}, {QStringLiteral("msg"), text}}; }

// Comma-joined decimal numbers, exactly `count` of them; empty on anything else.
std::optional<QList<double>> numberList(const QString& text, int count) {
  const QStringList parts = text.split(QLatin1Char(','));
  if (parts.size() != count) return std::nullopt;
  QList<double> out;
  for (const QString& p : parts) {
    bool ok = false;
    const double v = p.toDouble(&ok);
    if (!ok || !std::isfinite(v) || v < 0) return std::nullopt;
    out << v;
  }
  return out;
}

TimedGameRules rules() {
  TimedGameRules s;
  s.id = QStringLiteral("94");
  s.cycle = 90;
  s.elapsedKey = QStringLiteral("ab_time");
  s.historyLength = 5;
  s.sendsWinPosition = false;
  s.limit = 60000;
  s.result = [](quint64 r) { return static_cast<int>(r % kCards) + 1; };
  s.extra = [](QJsonObject& o, const TimedGameRules& self) { o.insert(QStringLiteral("game_time"), self.cycle); };
  return s;
}

class AndarBahar : public TimedGame {
 public:
  explicit AndarBahar(World& world) : TimedGame(world, rules()) {
    rules_.history = [this](QJsonObject& o, const QList<Draw>& past) { writeHistory(o, past); };
  }

  std::optional<QJsonObject> call(const QString& name, Account& account, const Fields& fields) override {
    if (name == QLatin1String("time"))
      return QJsonObject{{QStringLiteral("status"), true}, {QStringLiteral("seconds"), elapsed()}};
    if (name == QLatin1String("bet")) return bet(account, fields);
    if (name == QLatin1String("win")) return win(account);
    if (name == QLatin1String("take")) return take(account, fields);
    return std::nullopt;
  }

  bool forceNextDraw(int result, int multiplier) override {
    if (result < 1 || result > kCards) return false;
    return TimedGame::forceNextDraw(result, kForcedSide + (multiplier == kBahar ? kBahar : kAndar));
  }

 protected:
  double winOf(const Ticket& ticket, const Draw& draw) const override {
    double won = 0;
    for (int i = 0; i < kBoard && i < ticket.stakes.size(); ++i) won += ticket.stakes[i] * housePays(i, draw.result);
    const int side = sideOf(draw);
    if (ticket.stakes.size() == kBoard + 2) won += ticket.stakes[kBoard + side - 1] * 1.95;
    return won;
  }

 private:
  int sideOf(const Draw& d) const {
    if (d.multiplier > kForcedSide) return d.multiplier - kForcedSide;
    return static_cast<int>(((static_cast<quint64>(d.period) * 2654435761u) >> 7 ^ static_cast<quint64>(d.result)) &
                            1) +
           1;
  }

  // The deal: cards of other ranks, then the first of the house card's rank, falling on the
  // draw's side (odd places go to Andar).
  QJsonArray dealOf(const Draw& d) const {
    QRandomGenerator64 gen(static_cast<quint64>(d.period) * 0x9E3779B97F4A7C15ULL ^ static_cast<quint64>(d.result));
    QList<int> others, same;
    for (int c = 1; c <= kCards; ++c)
      if (c != d.result) (matches(c, d.result) ? same : others) << c;
    std::shuffle(others.begin(), others.end(), gen);
    int before = static_cast<int>(gen.bounded(14));
    if ((before % 2 == 0) != (sideOf(d) == kAndar)) ++before;
    QJsonArray deal;
    for (int i = 0; i < before; ++i) deal.append(others[i]);
    deal.append(same[static_cast<int>(gen.bounded(same.size()))]);
    return deal;
  }

  void writeHistory(QJsonObject& o, const QList<Draw>& past) const {
    QJsonArray sides;
    for (const Draw& d : past) sides.append(sideOf(d));
    o.insert(QStringLiteral("history_cards"), resultsOf(past));
    o.insert(QStringLiteral("history_sides"), sides);
    o.insert(QStringLiteral("time_history"), timesOf(past));
    o.insert(QStringLiteral("history_bonus"), multipliersOf(past));
  }

  QJsonObject bet(Account& account, const Fields& fields) {
    const auto board = numberList(fields.value(QStringLiteral("bet_array")), kBoard);
    const auto sides = numberList(fields.value(QStringLiteral("a_b_bet")), 2);
    const auto wins = numberList(fields.value(QStringLiteral("win_array")), kCards);
    if (!board || !sides || !wins) return refusal(QStringLiteral("Invalid bet"));
    bool ok = false;
    const qint64 play = fields.value(QStringLiteral("game_play")).toLongLong(&ok);
    if (!ok || play != currentPeriod()) return refusal(QStringLiteral("Draw closed"));
    QList<double> stakes = *board + *sides;
    Ticket* t = nullptr;
    if (const QString refused = placeBet(account, stakes, fields, &t); !refused.isEmpty()) return refusal(refused);
    QJsonArray details;
    for (double s : t->stakes) details.append(QString::number(s, 'g', 15));
    return {
        {QStringLiteral("status"), true},
        {QStringLiteral("unique_id"), t->id},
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
    catchUp();
    const Draw d = drawOf(p);
    double won = 0;
    for (const Ticket& t : world_.tickets.all())
      if (t.gameId == rules_.id && t.uid == account.uid && t.period == p) won += winOf(t, d);
    QList<Draw> past;
    for (int i = 0; i < rules_.historyLength; ++i) past.append(drawOf(p - i));
    QJsonObject o{
        {QStringLiteral("status"), true},
        {QStringLiteral("credit"), account.balance},
        {QStringLiteral("winNumber"), d.result},
        {QStringLiteral("winAmount"), won},
        {QStringLiteral("shuffled_cards"), dealOf(d)},
        {QStringLiteral("next_draw"), DrawClock::dateTimeText((p + 2) * rules_.cycle)},
        {QStringLiteral("game_play"), p + 1},
    };
    writeHistory(o, past);
    return o;
  }

  QJsonObject take(Account& account, const Fields& fields) {
    Ticket* t = nullptr;
    if (const QString refused = claim(account, fields.value(QStringLiteral("unique_id")), &t); !refused.isEmpty())
      return refusal(refused);
    return {{QStringLiteral("status"), true}, {QStringLiteral("balance"), account.balance}};
  }
};

const GameRegistration registration([](World& world) { return std::make_unique<AndarBahar>(world); });

}  // namespace
}  // namespace standin
