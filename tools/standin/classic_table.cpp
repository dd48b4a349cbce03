/*
 * Runs the table as a chain of steps on one single-shot timer: openGame() picks the deck,
 * openBetting() takes stakes, closeBetting() deals and pays, and afterDeal() opens round 2 or the
 * next game. The deck settles the result beforehand, so the timer only decides when it is shown.
 * Stakes leave the balance in takeBet() and come back as a win or, when a game is cut short, as a
 * refund. Listeners read the state back while a signal is being emitted, so it must be complete
 * before each emit.
 */
#include "tools/standin/classic_table.h"

#include "tools/standin/accounts.h"

#include <QJsonArray>

#include <cmath>
#include <cstdio>

namespace standin {

namespace {

constexpr int kHistoryKept = 10;
constexpr int kHistoryShown = 4;
// The terminal's deal: a short pause, then about a second and a quarter per card with its show.
constexpr int kPauseMs = 2500;
constexpr int kPerCardMs = 1300;

QJsonArray numbers(const QList<int>& list) {
  QJsonArray a;
  for (int n : list) a.append(n);
  return a;
}

// Two non-negative stakes [Andar, Bahar].
std::optional<std::pair<double, double>> stakePair(const QJsonValue& v) {
  const QJsonArray a = v.toArray();
  // Anything but an array of exactly two numbers is refused, including a missing field, which
  // reads as an empty array.
  if (a.size() != 2 || !a[0].isDouble() || !a[1].isDouble()) return std::nullopt;
  const double andar = a[0].toDouble(), bahar = a[1].toDouble();
  if (!std::isfinite(andar) || !std::isfinite(bahar) || andar < 0 || bahar < 0) return std::nullopt;
  return std::make_pair(andar, bahar);
}

}  // namespace

// random_ is declared before deck_, so it is already seeded when the first shuffle draws from it.
ClassicTable::ClassicTable(Accounts& accounts, quint64 seed, int roundTimeS, QObject* parent)
    : QObject(parent),
      accounts_(accounts),
      random_(seed ^ 0xC1A551CULL),
      defaultRoundTimeS_(roundTimeS),
      roundTimeS_(roundTimeS),
      deck_(ClassicDeck::shuffled(random_)) {
  timer_.setSingleShot(true);
  resetHistory();
}

void ClassicTable::start() { openGame(); }

void ClassicTable::reset() {
  timer_.stop();
  // The timing and the queued deck must be put back before openGame() below, which uses both at
  // once.
  roundTimeS_ = defaultRoundTimeS_;
  afterDealMs_.reset();
  nextDeck_.reset();
  betFailureArmed_ = wrongWinArmed_ = false;
  gamesPlayed_ = 0;
  lastBet_ = {};
  stakes_.clear();
  resetHistory();
  openGame();
}

void ClassicTable::resetHistory() {
  historyCards_.clear();
  historySides_.clear();
  // Drawn entries fill the history before any game is played. Both lists grow together, because
  // entry i of one belongs to entry i of the other.
  for (int i = 0; i < kHistoryShown; ++i) {
    historyCards_ << 1 + random_.bounded(52);
    historySides_ << random_.bounded(2);
  }
}

void ClassicTable::startNextGame() {
  // A settled game has already paid its wins and moved playId_ on in closeBetting(), so a refund
  // or a second step here would count twice.
  if (!settled_) {
    for (auto it = stakes_.cbegin(); it != stakes_.cend(); ++it) {
      Account* a = accounts_.byUid(it.key());
      if (!a) continue;
      for (const auto& round : it->side) a->balance += round[0] + round[1];
    }
    ++playId_;  // the game that ends here is never settled; the next one gets its own id
  }
  openGame();
}

void ClassicTable::openGame() {
  deck_ = nextDeck_ ? *nextDeck_ : ClassicDeck::shuffled(random_);
  // A queued deck serves one game; later ones are shuffled again.
  nextDeck_.reset();
  stakes_.clear();
  wins_.clear();
  settled_ = false;
  wrongWinNow_ = false;
  round_ = 1;
  openBetting();
}

void ClassicTable::openBetting() {
  phase_ = Phase::Betting;
  // The length is copied, so a setRoundTime() during betting leaves the running phase and its
  // reported Round_Time alone.
  phaseLengthS_ = roundTimeS_;
  bettingEnds_ = QDeadlineTimer(static_cast<qint64>(phaseLengthS_) * 1000);
  // The same timer drives closeBetting() and afterDeal(), so the earlier connection must go or
  // both would run on one timeout.
  timer_.disconnect(this);
  connect(&timer_, &QTimer::timeout, this, &ClassicTable::closeBetting);
  timer_.start(phaseLengthS_ * 1000);
  std::fprintf(stderr, "[classic] game %d round %d opens for %d s (house card %d, match in round %d)\n", playId_,
               round_, phaseLengthS_, deck_.homeCard(), deck_.winRound());
  emit phaseOpened();
}

void ClassicTable::closeBetting() {
  const bool winning = round_ == deck_.winRound();
  phase_ = winning ? Phase::Pause : Phase::Deal;
  if (winning) {
    const ClassicDeck::Side side = deck_.winningSide();
    for (auto it = stakes_.cbegin(); it != stakes_.cend(); ++it) {
      // The stake was deducted when the bet was taken, so twice the stake returns it plus an equal
      // win. With 100 in round 1 and 50 in round 2 on the winning side, 300 is paid; stakes on the
      // other side add nothing.
      const double win = 2 * (stake(it.key(), 1, side) + stake(it.key(), 2, side));
      wins_.insert(it.key(), win);
      if (Account* a = accounts_.byUid(it.key())) a->balance += win;
    }
    settled_ = true;
    // The armed fault moves to this game alone. It changes only the amount in the message, as the
    // balances above are already paid correctly.
    wrongWinNow_ = wrongWinArmed_;
    wrongWinArmed_ = false;
    // Added before phaseDealt is emitted, so the win message's history already holds this game.
    historyCards_.prepend(deck_.homeCard());
    historySides_.prepend(static_cast<int>(side));
    historyCards_ = historyCards_.mid(0, kHistoryKept);
    historySides_ = historySides_.mid(0, kHistoryKept);
    ++gamesPlayed_;
  }
  const qsizetype cards = deck_.dealOf(round_).size();
  emit phaseDealt();
  if (winning) ++playId_;  // init calls from here on belong to the next game
  timer_.disconnect(this);
  connect(&timer_, &QTimer::timeout, this, &ClassicTable::afterDeal);
  timer_.start(afterDealMs(cards));
}

void ClassicTable::afterDeal() {
  if (phase_ == Phase::Pause) {
    openGame();
    return;
  }
  round_ = 2;
  openBetting();
}

int ClassicTable::afterDealMs(qsizetype cards) const {
  // Five cards give 2500 + 5 * 1300 = 9000 ms. A set pause of 0 counts as set and does not fall
  // back to this.
  return afterDealMs_ ? *afterDealMs_ : kPauseMs + kPerCardMs * static_cast<int>(cards);
}

int ClassicTable::secondsLeft() const {
  if (phase_ != Phase::Betting) return 0;
  // Rounds down to whole seconds, so 1999 ms left is reported as 1.
  return static_cast<int>(bettingEnds_.remainingTime() / 1000);
}

double ClassicTable::stake(int uid, int round, ClassicDeck::Side side) const {
  const auto it = stakes_.constFind(uid);
  return it == stakes_.cend() ? 0 : it->side[round - 1][static_cast<int>(side)];
}

QJsonObject ClassicTable::phaseState(int uid, bool withTime) const {
  QList<int> dealt = deck_.dealtBefore(round_);
  // Once betting has closed, this round's cards are out as well, so a terminal that joins during
  // the deal or pause gets them too.
  if (phase_ != Phase::Betting) dealt += deck_.dealOf(round_);
  QJsonObject o{
      {QStringLiteral("Round_Time"), phaseLengthS_},
      {QStringLiteral("game_Round"), round_},
      {QStringLiteral("win_Round"), deck_.winRound()},
      {QStringLiteral("home_card"), deck_.homeCard()},
      {QStringLiteral("DistributedCards"), numbers(dealt)},
      {QStringLiteral("round1_bet_values"),
       QJsonArray{stake(uid, 1, ClassicDeck::Side::Andar), stake(uid, 1, ClassicDeck::Side::Bahar)}},
      {QStringLiteral("history"), numbers(historyCards_)},
      {QStringLiteral("abhistory"), numbers(historySides_)},
  };
  if (withTime) o.insert(QStringLiteral("time"), secondsLeft());
  return o;
}

QJsonObject ClassicTable::dealMessage(int uid) const {
  const QJsonArray cards = numbers(deck_.dealOf(round_));
  // True only for round 1 of a game that goes on to round 2.
  if (round_ != deck_.winRound())
    return {{QStringLiteral("message"), QStringLiteral("First_Round_distribute")},
            {QStringLiteral("win_amount"), 0},
            {QStringLiteral("distributing_cards"), cards},
            {QStringLiteral("home_card"), deck_.homeCard()}};
  // An account without stakes has no entry in wins_ and is told 0, or 10 when the wrong win is on.
  return {{QStringLiteral("message"), QStringLiteral("win_values")},
          {QStringLiteral("win_amount"), wins_.value(uid) + (wrongWinNow_ ? 10 : 0)},
          {QStringLiteral("winning_side"), ClassicDeck::sideName(deck_.winningSide())},
          {QStringLiteral("distributing_cards"), cards},
          {QStringLiteral("home_card"), deck_.homeCard()},
          {QStringLiteral("history"), numbers(historyCards_)},
          {QStringLiteral("abhistory"), numbers(historySides_)}};
}

bool ClassicTable::takeBet(int uid, const QJsonObject& bet) {
  // Recorded before any check, so state() shows refused bets as well.
  lastBet_ = bet;
  if (betFailureArmed_) {
    betFailureArmed_ = false;
    return false;
  }
  Account* a = accounts_.byUid(uid);
  // The field names carry the running round, so in round 2 a message with only round1 fields is
  // refused.
  const QString round = QString::number(round_);
  const std::optional<std::pair<double, double>> stakes =
      stakePair(bet.value(QStringLiteral("round%1_play_details").arg(round)));
  const QJsonValue total = bet.value(QStringLiteral("round%1_total_bet").arg(round));
  // The total must equal the sum of both stakes. The small tolerance allows for floating-point
  // sums such as 0.1 + 0.2, which is not exactly 0.3.
  if (!a || !stakes || !total.isDouble() || std::abs(total.toDouble() - (stakes->first + stakes->second)) > 1e-6)
    return false;
  const double amount = stakes->first + stakes->second;
  // A bet that comes too late for its phase cannot be taken; one of nothing has nothing to take.
  if (phase_ != Phase::Betting) return amount == 0;
  // The last check before anything changes, so a refused bet leaves balance and stakes as they
  // were.
  if (amount > a->balance) return false;
  a->balance -= amount;
  Stakes& s = stakes_[uid];
  // Bets within a round add up: 10 and then 20 on Andar make 30.
  s.side[round_ - 1][0] += stakes->first;
  s.side[round_ - 1][1] += stakes->second;
  return true;
}

QJsonObject ClassicTable::state(int connections) const {
  // The order must follow the Phase enum, whose value is the index.
  static const char* const names[] = {"betting", "deal", "pause"};
  return {
      {QStringLiteral("phase"), QString::fromLatin1(names[static_cast<int>(phase_)])},
      {QStringLiteral("game_round"), round_},
      {QStringLiteral("time_left"), secondsLeft()},
      {QStringLiteral("connections"), connections},
      {QStringLiteral("last_bet_values"), lastBet_.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(lastBet_)},
      {QStringLiteral("games_played"), gamesPlayed_},
  };
}

}  // namespace standin
