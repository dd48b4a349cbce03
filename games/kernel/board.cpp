/*
 * Keeps the stakes of the ticket being built and moves money between them and the caller's
 * balance. A coin must pass the gate, the position's limit, the balance and the table limit before
 * anything changes. Additions run through add, which keeps a position's value, its list of coins
 * and the board total in step. The generation number tells a late ticket reply whether the board
 * it was sent from is still here.
 */
#include "games/kernel/board.h"

#include <algorithm>
#include <cmath>

namespace games {

Board::Board(int positions, StakeRules rules) : positions_(static_cast<std::size_t>(positions)), rules_(rules) {}

QList<double> Board::stakes() const { return stakes(0, size()); }

QList<double> Board::stakes(int first, int count) const {
  QList<double> out;
  for (int i = first; i < first + count && i < size(); ++i) out << positions_[i].value;
  return out;
}

// Called only after a test has failed, which is why the last line can name the table limit without
// testing it.
StakeOutcome Board::refusal(const QList<StakeOutcome>& order, bool limitOk, bool balanceOk, bool tableOk) const {
  for (StakeOutcome o : order) {
    if (o == StakeOutcome::DrawLimit && !limitOk) return o;
    if (o == StakeOutcome::TopUp && !balanceOk) return o;
    if (o == StakeOutcome::TableLimit && !tableOk) return o;
  }
  // An order that leaves a test out still refuses on it.
  if (!limitOk) return StakeOutcome::DrawLimit;
  if (!balanceOk) return StakeOutcome::TopUp;
  return StakeOutcome::TableLimit;
}

void Board::add(BetPosition& p, double amount) {
  p.value += amount;
  p.coins << amount;
  total_ += amount;
}

StakeOutcome Board::stake(int i, double coin, double& balance) { return stakeList({i}, coin, balance); }

StakeOutcome Board::stake(int i, double coin, double& balance, const QList<StakeOutcome>& order) {
  if (gate_ && !gate_()) return StakeOutcome::Gated;
  auto& p = positions_.at(i);
  const bool limitOk = p.value + coin <= p.maxValue;
  const bool balanceOk = balance >= coin;
  const bool tableOk = total_ + coin <= rules_.tableLimit;
  if (!(limitOk && balanceOk && tableOk)) return refusal(order, limitOk, balanceOk, tableOk);
  balance -= coin;
  add(p, coin);
  return StakeOutcome::Placed;
}

StakeOutcome Board::stakeList(const QList<int>& list, double coin, double& balance) {
  if (gate_ && !gate_()) return StakeOutcome::Gated;
  if (list.isEmpty()) return StakeOutcome::Placed;
  const double sum = coin * list.size();
  bool limitOk = true;
  // Limits are tested for the whole list before a coin is placed, so a refusal leaves nothing to
  // undo. Each entry is tested for one coin, so the list must not name a position twice.
  for (int i : list) limitOk = limitOk && positions_.at(i).value + coin <= positions_.at(i).maxValue;
  const bool balanceOk = balance >= sum;
  const bool tableOk = total_ + sum <= rules_.tableLimit;
  if (!(limitOk && balanceOk && tableOk)) return refusal(limitOk, balanceOk, tableOk);
  balance -= sum;
  for (int i : list) add(positions_[i], coin);
  return StakeOutcome::Placed;
}

bool Board::takeBack(int i, double& balance) {
  auto& p = positions_.at(i);
  if (p.value <= 0) return false;
  total_ -= p.value;
  balance += p.value;
  p.value = 0;
  p.coins.clear();
  return true;
}

bool Board::takeBackLast(int i, double& balance) {
  auto& p = positions_.at(i);
  if (p.coins.isEmpty()) return takeBack(i, balance);
  const double last = p.coins.takeLast();
  p.value -= last;
  total_ -= last;
  balance += last;
  return true;
}

double Board::clear(double& balance, const TicketFlight& flight) {
  // Taken before empty() zeroes the total and moves the generation on. With 50 on the board and 30
  // of it known to the server, 20 goes back.
  const double refund = total_ - flight.knownToServer(flight.serial(), generation_);
  balance += refund;
  empty();
  return refund;
}

DoubleOutcome Board::multiply(const MultiplyRules& m, double& balance) {
  DoubleOutcome out;
  const double added = (m.factor - 1) * total_;
  if (m.tableTest && m.factor * total_ > rules_.tableLimit) {
    out.kind = DoubleOutcome::TableLimit;
    return out;
  }
  bool covered = true;
  // With factor 2, a total of 60 and a balance of 100, WholeBoard passes (100 >= 60) and
  // MoreThanTotal does not (100 > 120 fails).
  switch (m.balance) {
    case MultiplyBalance::WholeBoard:
      covered = balance >= added;
      break;
    case MultiplyBalance::MoreThanTotal:
      covered = balance > m.factor * total_;
      break;
    case MultiplyBalance::PerPosition:
      break;
  }
  if (total_ <= 0) return out;
  if (!covered) {
    out.kind = DoubleOutcome::TopUp;
    return out;
  }
  out.kind = DoubleOutcome::Doubled;
  QList<int> visit = m.order;
  if (visit.isEmpty())
    for (int i = 0; i < size(); ++i) visit << i;
  // PerPosition spends as it goes, so the order decides what is covered. Within the limits, a
  // balance of 30 and stakes of 20, 15 and 10 double the first, leave the second (15 > 10) and
  // double the third, ending at 0.
  for (int i : visit) {
    if (i < 0 || i >= size()) continue;
    auto& p = positions_[i];
    if (p.value <= 0) continue;
    const double more = (m.factor - 1) * p.value;
    if (m.factor * p.value > p.maxValue) {
      out.refused << i;
    } else if (m.balance == MultiplyBalance::PerPosition && more > balance) {
      out.uncovered << i;
    } else {
      balance -= more;
      // Enters as one coin, so takeBackLast undoes the whole increase.
      add(p, more);
    }
  }
  return out;
}

RepeatOutcome Board::repeat(double& balance, bool limitTest) {
  RepeatOutcome out;
  // repeatShown has tested the whole remembered total against the balance, so the loop needs no
  // balance test.
  if (!repeatShown(balance) || total_ != 0) return out;
  out.done = true;
  for (int i = 0; i < size(); ++i) {
    auto& p = positions_[i];
    if (p.rebet <= 0) continue;
    if (limitTest && p.rebet > p.maxValue) {
      out.refused << i;
      continue;
    }
    balance -= p.rebet;
    add(p, p.rebet);
  }
  return out;
}

void Board::rememberForRepeat() { rememberForRepeat(stakes()); }

void Board::rememberForRepeat(const QList<double>& sent) {
  double total = 0;
  for (int i = 0; i < size(); ++i) {
    positions_[i].rebet = i < sent.size() ? sent[i] : 0;
    total += positions_[i].rebet;
  }
  previousTotal_ = total;
}

void Board::forgetRepeat() {
  previousTotal_ = 0;
  for (auto& p : positions_) p.rebet = 0;
}

void Board::empty() {
  total_ = 0;
  for (auto& p : positions_) {
    p.value = 0;
    p.coins.clear();
  }
  // Marks the old board as gone, so a ticket sent from it no longer matches in settle.
  ++generation_;
}

bool Board::settle(const SentTicket& sent) {
  // Debited here whether or not its board is still shown: a board emptied since kept them off.
  accepted_.append({sent.serial, sent.total});
  if (accepted_.size() > kAcceptedKept) accepted_.removeFirst();
  if (sent.boardGeneration != generation_) return false;
  empty();
  return true;
}

void Board::setLimits(const QList<double>& limits, int first, int count, int listOffset) {
  const int end = count < 0 ? size() : std::min(size(), first + count);
  for (int i = std::max(0, first); i < end; ++i) {
    // With first 10 and listOffset 4, position 12 takes limits[6]. An index outside the list sets
    // the limit to 0.
    const int k = i - first + listOffset;
    positions_[i].maxValue = k >= 0 && k < limits.size() ? limits[k] : 0;
  }
}

QList<int> pickDistinct(int n, int positions, const std::function<double()>& random) {
  QList<int> pool;
  for (int i = 0; i < positions; ++i) pool << i;
  QList<int> out;
  n = std::clamp(n, 0, positions);
  for (int k = 0; k < n; ++k) {
    const double r = random ? random() : 0;
    // Taking each pick out of the pool keeps the picks distinct. With 16 positions and random
    // giving 0.5 twice, 8 goes first, then floor(0.5 * 15) = 7 picks position 7. The clamp keeps a
    // value of 1 inside the pool.
    const int at = std::clamp(static_cast<int>(std::floor(r * pool.size())), 0, static_cast<int>(pool.size()) - 1);
    out << pool.takeAt(at);
  }
  return out;
}

}  // namespace games
