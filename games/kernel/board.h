#pragma once
// A board of bet positions and the one stake rule every stake obeys. The board keeps numbers
// only; the game shows them. The balance is the terminal's, passed in by reference.
#include <QList>

#include <vector>

namespace games {

struct BetPosition {
  double value = 0;     // staked on the ticket being built
  double maxValue = 0;  // the server's limit for this position; none sent: no stake fits
  double rebet = 0;     // stake on the last accepted ticket
};

struct StakeRules {
  double tableLimit = 100000;  // the most the whole board may hold
};

enum class StakeOutcome { Placed, DrawLimit, TopUp, TableLimit };

struct DoubleOutcome {
  enum Kind { Ignored, Doubled, TableLimit, TopUp } kind = Ignored;
  QList<int> refused;  // positions left as they were: the doubled stake passes their limit
};

struct RepeatOutcome {
  bool done = false;
  QList<int> refused;  // remembered stakes above their position's limit, left off
};

class Board {
 public:
  Board(int positions, StakeRules rules);

  int size() const { return static_cast<int>(positions_.size()); }
  const BetPosition& at(int i) const { return positions_.at(i); }
  double total() const { return total_; }
  double previousTotal() const { return previousTotal_; }
  const StakeRules& rules() const { return rules_; }
  QList<double> stakes() const;
  // Changes whenever the board is emptied or cleared: a ticket reply knows if its board is gone.
  int generation() const { return generation_; }

  // The stake rule: one coin on position i, tested in the order balance-and-limits first, then
  // the position's limit, the balance, the table limit.
  StakeOutcome stake(int i, double coin, double& balance);
  // Whether the coin would pass only the position's limit (the held-key repeat's own test).
  bool fits(int i, double coin) const { return positions_.at(i).value + coin <= positions_.at(i).maxValue; }
  bool takeBack(int i, double& balance);  // the whole stake of i back to the balance
  double clear(double& balance);          // every stake back; gives the amount refunded
  DoubleOutcome doubleAll(double& balance);
  bool repeatShown(double balance) const { return previousTotal_ > 0 && previousTotal_ <= balance; }
  RepeatOutcome repeat(double& balance);
  void rememberForRepeat();  // the board is the accepted ticket
  void rememberForRepeat(const QList<double>& sent);
  void forgetRepeat();
  void empty();  // no refund: the stakes were bought, or the balance already holds the credit
  void setLimits(const QList<double>& limits);

 private:
  std::vector<BetPosition> positions_;
  StakeRules rules_;
  double total_ = 0;
  double previousTotal_ = 0;
  int generation_ = 0;
};

}  // namespace games
