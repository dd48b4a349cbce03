#include "games/kernel/board.h"

namespace games {

Board::Board(int positions, StakeRules rules) : positions_(static_cast<std::size_t>(positions)), rules_(rules) {}

QList<double> Board::stakes() const {
  QList<double> out;
  for (const auto& p : positions_) out << p.value;
  return out;
}

StakeOutcome Board::stake(int i, double coin, double& balance) {
  auto& p = positions_.at(i);
  if (balance >= coin && p.value + coin <= p.maxValue && total_ + coin <= rules_.tableLimit) {
    balance -= coin;
    p.value += coin;
    total_ += coin;
    return StakeOutcome::Placed;
  }
  if (p.value + coin > p.maxValue) return StakeOutcome::DrawLimit;
  if (balance < coin) return StakeOutcome::TopUp;
  return StakeOutcome::TableLimit;
}

bool Board::takeBack(int i, double& balance) {
  auto& p = positions_.at(i);
  if (p.value <= 0) return false;
  total_ -= p.value;
  balance += p.value;
  p.value = 0;
  return true;
}

double Board::clear(double& balance) {
  const double refund = total_;
  balance += refund;
  total_ = 0;
  for (auto& p : positions_) p.value = 0;
  ++generation_;
  return refund;
}

DoubleOutcome Board::doubleAll(double& balance) {
  DoubleOutcome out;
  if (2 * total_ > rules_.tableLimit) {
    out.kind = DoubleOutcome::TableLimit;
    return out;
  }
  if (total_ > 0 && balance >= total_) {
    out.kind = DoubleOutcome::Doubled;
    for (int i = 0; i < size(); ++i) {
      auto& p = positions_[i];
      if (p.value == 0) continue;
      if (2 * p.value <= p.maxValue) {
        balance -= p.value;
        total_ += p.value;
        p.value *= 2;
      } else {
        out.refused << i;
      }
    }
    return out;
  }
  if (balance < total_) out.kind = DoubleOutcome::TopUp;
  return out;
}

RepeatOutcome Board::repeat(double& balance) {
  RepeatOutcome out;
  if (!repeatShown(balance) || total_ != 0) return out;
  out.done = true;
  for (int i = 0; i < size(); ++i) {
    auto& p = positions_[i];
    if (p.rebet <= p.maxValue) {
      p.value = p.rebet;
      total_ += p.value;
      balance -= p.value;
    } else {
      out.refused << i;
    }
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
  for (auto& p : positions_) p.value = 0;
  ++generation_;
}

void Board::setLimits(const QList<double>& limits) {
  for (int i = 0; i < size(); ++i) positions_[i].maxValue = i < limits.size() ? limits[i] : 0;
}

}  // namespace games
