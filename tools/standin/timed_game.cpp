/*
 * Runs a game that is drawn once per clock period, from bet to payout. placeBet() takes the stakes
 * and books a ticket, catchUp() settles it once its period is drawn, and the win is paid there or
 * later through claim(). Balances and tickets live in the shared world, so the limits and winnings
 * shown to a client are worked out afresh from the ticket book. A claim is refused until catchUp()
 * has settled the ticket.
 */
#include "tools/standin/timed_game.h"

#include <QJsonDocument>

#include <cmath>

namespace standin {

QJsonArray resultsOf(const QList<Draw>& draws) {
  QJsonArray a;
  for (const Draw& d : draws) a.append(d.result);
  return a;
}

QJsonArray multipliersOf(const QList<Draw>& draws) {
  QJsonArray a;
  for (const Draw& d : draws) a.append(d.multiplier);
  return a;
}

QJsonArray timesOf(const QList<Draw>& draws) {
  QJsonArray a;
  for (const Draw& d : draws) a.append(DrawClock::hourMinuteText(d.at));
  return a;
}

QJsonObject refusal(const QString& text) { return {{QStringLiteral("status"), false}, {QStringLiteral("msg"), text}}; }

namespace {
// A result asked this early in a period is taken to be about the draw that just ended.
constexpr int kLateAskGrace = 10;
}  // namespace

// An empty optional means the name was not handled here, either because it is unknown or because
// the game has no common stake list.
std::optional<QJsonObject> TimedGame::call(const QString& name, Account& account, const Fields& fields) {
  if (rules_.positions <= 0) return std::nullopt;
  if (name == QLatin1String("time")) return timeReply();
  if (name == QLatin1String("bet")) return betReply(account, fields);
  if (name == QLatin1String("win")) return winReply(account);
  if (name == QLatin1String("take")) return takeReply(account, fields);
  return std::nullopt;
}

QJsonObject TimedGame::timeReply() const {
  return QJsonObject{{QStringLiteral("status"), true}, {QStringLiteral("seconds"), elapsed()}};
}

QJsonObject TimedGame::betReply(Account& account, const Fields& fields) {
  const QJsonDocument doc = QJsonDocument::fromJson(fields.value(QStringLiteral("bet_values")).toUtf8());
  const QJsonArray values = doc.array();
  if (!doc.isArray() || values.size() != rules_.positions) return refusal(QStringLiteral("Invalid bet"));
  QList<double> stakes;
  for (const QJsonValue& v : values) {
    if (!v.isDouble()) return refusal(QStringLiteral("Invalid bet"));
    stakes.append(v.toDouble());
  }
  Ticket* t = nullptr;
  // On success t points into the ticket book's own list. Adding another ticket could move that
  // list, so the reply must be finished before anything else is booked.
  if (const QString refused = placeBet(account, stakes, fields, &t); !refused.isEmpty()) return refusal(refused);
  QJsonArray details;
  for (double s : t->stakes) details.append(s);
  // The limits are read after booking and so include this ticket: with a limit of 5000 and a first
  // stake of 100, that position shows 4900. The draw time sent is the end of the period, not the
  // earlier moment when the result is fixed.
  return {
      {QStringLiteral("status"), true},
      {QStringLiteral("unique_id"), t->id},
      {QStringLiteral("max_limit"), limitsFor(account, rules_.positions, t->period)},
      {QStringLiteral("play_details"), details},
      {QStringLiteral("draw_time"), DrawClock::dateTimeText((t->period + 1) * rules_.cycle)},
      {QStringLiteral("bet_time"), DrawClock::dateTimeText(t->placedAt)},
      {QStringLiteral("total_bet"), QString::number(t->total, 'g', 15)},
  };
}

// With a cycle of 180, a request in seconds 0 to 9 gets the previous period, 10 to 173 gets
// nothing, and from 174 on the current one.
std::optional<qint64> TimedGame::resultPeriod() const {
  const qint64 p = currentPeriod();
  if (isDrawn(p)) return p;
  if (elapsed() >= kLateAskGrace) return std::nullopt;
  return p - 1;
}

QList<Draw> TimedGame::historyFrom(qint64 p) const {
  QList<Draw> past;
  for (int i = 0; i < rules_.historyLength; ++i) past.append(drawOf(p - i));
  return past;
}

QJsonObject TimedGame::winReply(Account& account) {
  const std::optional<qint64> at = resultPeriod();
  if (!at) return {{QStringLiteral("status"), QStringLiteral("wait")}};
  const qint64 p = *at;
  const Draw d = drawOf(p);
  const QList<Draw> past = historyFrom(p);
  // Next draw and limits both refer to period p + 1, the one to bet on after result p. Asked 4
  // seconds into period 51, p is 50, and (50 + 2) * cycle is the end of period 51.
  QJsonObject r{
      {QStringLiteral("status"), true},
      {QStringLiteral("credit"), account.balance},
      {rules_.winNumberKey, d.result},
      {QStringLiteral("next_draw"), DrawClock::dateTimeText((p + 2) * rules_.cycle)},
      {rules_.multiplierKey, d.multiplier},
      {rules_.wonKey, winningsOf(account, p)},
      {QStringLiteral("max_limit"), limitsFor(account, rules_.positions, p + 1)},
  };
  if (rules_.winSendsDrawNumber) r.insert(QStringLiteral("game_play"), p);
  if (rules_.winHistory)
    rules_.winHistory(r, past);
  else if (rules_.history)
    rules_.history(r, past);
  if (rules_.winExtra) rules_.winExtra(r, d);
  return r;
}

// Works from the draw and the stakes, not from the settled or claimed marks, so the sum is the
// same before and after a ticket is taken.
double TimedGame::winningsOf(const Account& account, qint64 period) const {
  double sum = 0;
  const Draw d = drawOf(period);
  for (const Ticket& t : world_.tickets.all())
    if (t.gameId == rules_.id && t.uid == account.uid && t.period == period) sum += winOf(t, d);
  return sum;
}

QJsonObject TimedGame::takeReply(Account& account, const Fields& fields) {
  Ticket* t = nullptr;
  if (const QString refused = claim(account, fields.value(QStringLiteral("unique_id")), &t); !refused.isEmpty())
    return refusal(refused);
  return {
      {QStringLiteral("status"), true},
      {QStringLiteral("total_won"), t->win},
      {rules_.claimBalanceKey, account.balance},
  };
}

// With a cycle of 180, period 10 ends at 1980 and counts as drawn from 1974 on. bettingOpen() is
// the opposite of this test, so no bet can be booked on a result already out.
bool TimedGame::isDrawn(qint64 period) const { return world_.clock.now() >= (period + 1) * rules_.cycle - kDrawLead; }

Draw TimedGame::drawOf(qint64 period) const {
  return world_.draws.draw(rules_.id, period, rules_.cycle, rules_.result);
}

QList<Draw> TimedGame::recentDraws(int n) const {
  QList<Draw> list;
  qint64 p = currentPeriod();
  // Steps back while the current draw is still to come; otherwise the history would give away its
  // result.
  if (!isDrawn(p)) --p;
  for (int i = 0; i < n; ++i) list.append(drawOf(p - i));
  return list;
}

// A position's remaining room is the limit less what the account has staked in period p: 5000 -
// 1200 leaves 3800. With first at 12, entry 3 reads stake 15 of the ticket. The result does not go
// below 0.
QJsonArray TimedGame::limitsFor(const Account& account, int length, qint64 p, int first) const {
  QJsonArray a;
  for (int i = 0; i < length; ++i)
    a.append(std::max(0.0, rules_.limit - world_.tickets.staked(account.uid, rules_.id, p, first + i)));
  return a;
}

QString TimedGame::nextDrawText() const { return DrawClock::dateTimeText((currentPeriod() + 1) * rules_.cycle); }

QJsonObject TimedGame::start(Account& account, const Fields& fields) {
  Q_UNUSED(fields)
  const QList<Draw> past = recentDraws(rules_.historyLength);
  QJsonObject r{
      {QStringLiteral("status"), true},
      {QStringLiteral("credit"), account.balance},
      {QStringLiteral("game_play"), currentPeriod()},
      {QStringLiteral("next_draw"), nextDrawText()},
      {rules_.elapsedKey, elapsed()},
  };
  // Needs a historyLength of at least 1, as first() on an empty list is not allowed.
  if (rules_.sendsWinPosition) r.insert(QStringLiteral("win_position"), past.first().result);
  for (const auto& [key, length] : rules_.limits) r.insert(key, limitsFor(account, length, currentPeriod()));
  if (rules_.history) rules_.history(r, past);
  // Runs last, so a game's own keys replace common ones of the same name.
  if (rules_.extra) rules_.extra(r, rules_);
  return r;
}

// Can be called at any time and repeatedly: undrawn tickets are passed over, and the settled mark
// keeps a ticket from being worked out or paid twice.
void TimedGame::catchUp() {
  for (Ticket* t : world_.tickets.unsettled(rules_.id)) {
    if (!isDrawn(t->period)) continue;
    t->win = winOf(*t, drawOf(t->period));
    t->settled = true;
    if (t->autoClaim && t->win > 0) {
      if (Account* owner = world_.accounts.byUid(t->uid)) owner->balance += t->win;
      // Stops a later take from paying the same win again. A winning ticket without automatic
      // payment stays unclaimed for claim().
      t->claimed = true;
    }
  }
}

// Once the current period is drawn its result stands, so the forced one goes to the next period;
// before that it applies to the current one.
bool TimedGame::forceNextDraw(int result, int multiplier) {
  qint64 p = currentPeriod();
  if (isDrawn(p)) ++p;
  world_.draws.force(rules_.id, p, result, multiplier);
  return true;
}

// A result outside the stake list pays nothing. Otherwise a stake of 10 with payout 9 and
// multiplier 2 wins 180.
double TimedGame::winOf(const Ticket& ticket, const Draw& draw) const {
  if (draw.result < 0 || draw.result >= ticket.stakes.size()) return 0;
  return ticket.stakes[draw.result] * rules_.payout * draw.multiplier;
}

// All checks come before the first change, so a refused bet leaves balance and ticket book as they
// were.
QString TimedGame::placeBet(Account& account, const QList<double>& stakes, const Fields& fields, Ticket** placed) {
  double total = 0;
  for (double s : stakes) {
    // NaN is not less than 0, so the sign test alone would let it through and spoil the total.
    if (!std::isfinite(s) || s < 0) return QStringLiteral("Invalid bet");
    total += s;
  }
  if (total < 1) return QStringLiteral("Invalid bet");
  if (fields.contains(QStringLiteral("total_bet"))) {
    bool ok = false;
    const double declared = fields.value(QStringLiteral("total_bet")).toDouble(&ok);
    // Sums of decimal fractions are not exact in binary (0.1 + 0.2 is not quite 0.3), hence the
    // small tolerance.
    if (!ok || std::abs(declared - total) > 1e-6) return QStringLiteral("Invalid bet");
  }
  if (!bettingOpen()) return QStringLiteral("Betting closed");
  const qint64 p = currentPeriod();
  // Counts earlier tickets of the same period: 4950 staked plus 50 just fits a limit of 5000, plus
  // 51 does not. Positions without a new stake are skipped.
  for (int i = 0; i < stakes.size(); ++i)
    if (stakes[i] > 0 && world_.tickets.staked(account.uid, rules_.id, p, i) + stakes[i] > rules_.limit)
      return QStringLiteral("Limit exceeded");
  if (total > account.balance) return QStringLiteral("Insufficient balance");

  account.balance -= total;
  Ticket t;
  t.gameId = rules_.id;
  t.uid = account.uid;
  t.period = p;
  t.stakes = stakes;
  t.total = total;
  t.autoClaim = fields.value(QStringLiteral("print_stat")) == QLatin1String("2");
  t.placedAt = world_.clock.now();
  *placed = &world_.tickets.add(t);
  return {};
}

// Another account's ticket gets the same answer as an unknown id. The remaining tests go from
// undrawn to paid to lost, so the win is read only once it has been settled.
QString TimedGame::claim(Account& account, const QString& ticketId, Ticket** paid) {
  Ticket* t = world_.tickets.find(ticketId.trimmed());
  if (!t || t->gameId != rules_.id || t->uid != account.uid) return QStringLiteral("Invalid ticket id");
  if (!t->settled) return QStringLiteral("Result not declared yet");
  if (t->claimed) return QStringLiteral("Ticket already claimed");
  if (t->win <= 0) return QStringLiteral("No win on this ticket");
  // Payment and mark belong together: the mark is what makes a second claim fail.
  account.balance += t->win;
  t->claimed = true;
  *paid = t;
  return {};
}

}  // namespace standin
