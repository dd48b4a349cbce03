#pragma once
// A board of bet positions and the one stake rule every stake obeys. The board keeps numbers
// only; the game shows them. The balance is the terminal's, passed in by reference.
#include "games/kernel/ticket_flight.h"

#include <QList>

#include <functional>
#include <utility>
#include <vector>

namespace games {

struct BetPosition {
  double value = 0;     // staked on the ticket being built
  double maxValue = 0;  // the server's limit for this position; none sent: no stake fits
  double rebet = 0;     // stake on the last accepted ticket
  QList<double> coins;  // each addition to `value` in turn (a coin, a doubling, a repeat)
};

enum class StakeOutcome { Placed, DrawLimit, TopUp, TableLimit, Gated };

struct StakeRules {
  double tableLimit = 100000;  // the most the whole board may hold
  // The refusals in the order they are tested once a stake does not pass all of them.
  QList<StakeOutcome> order{StakeOutcome::DrawLimit, StakeOutcome::TopUp, StakeOutcome::TableLimit};
  QList<StakeOutcome> silent;  // refusals that show nothing
  double minimumTicket = 1;    // the least total a ticket is bought with
  bool isSilent(StakeOutcome o) const { return o == StakeOutcome::Gated || silent.contains(o); }
};

// Double and Triple: how the balance must cover the added stakes.
enum class MultiplyBalance {
  WholeBoard,     // B >= (factor - 1) T, tested once
  MoreThanTotal,  // B > factor T, tested once
  PerPosition,    // each position against the running balance; uncovered ones stay silently
};

struct MultiplyRules {
  int factor = 2;
  MultiplyBalance balance = MultiplyBalance::WholeBoard;
  bool tableTest = true;  // factor T above the table limit refuses the whole multiplication
  QList<int> order;       // positions in the order they are visited; empty: index order
};

struct DoubleOutcome {
  enum Kind { Ignored, Doubled, TableLimit, TopUp } kind = Ignored;
  QList<int> refused;    // positions left as they were: the multiplied stake passes their limit
  QList<int> uncovered;  // PerPosition: positions the balance could not cover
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
  QList<double> stakes(int first, int count) const;  // one section's stakes
  // Changes whenever the board is emptied or cleared: a ticket reply knows if its board is gone.
  int generation() const { return generation_; }
  bool ticketDue() const { return total_ >= rules_.minimumTicket; }

  // A test before any stake (seconds left, a phase); false refuses silently as Gated.
  void setGate(std::function<bool()> gate) { gate_ = std::move(gate); }

  // The stake rule: one coin on position i. Passing every test places it; otherwise the first
  // failing test in the rules' order names the refusal.
  StakeOutcome stake(int i, double coin, double& balance);
  // One coin on each of `positions` (a line, a group), all or none, under the same rule for the
  // whole list.
  StakeOutcome stakeList(const QList<int>& positions, double coin, double& balance);
  // One coin on i with the refusal named by `order` (a group member's own order).
  StakeOutcome stake(int i, double coin, double& balance, const QList<StakeOutcome>& order);
  // Whether the coin would pass only the position's limit (the held-key repeat's own test).
  bool fits(int i, double coin) const { return positions_.at(i).value + coin <= positions_.at(i).maxValue; }
  bool takeBack(int i, double& balance);      // the whole stake of i back to the balance
  bool takeBackLast(int i, double& balance);  // the last addition to i back to the balance
  // Every stake back but those of a ticket still under way from this board (the server has
  // taken them; its reply decides); gives the amount refunded.
  double clear(double& balance, const TicketFlight& flight);
  DoubleOutcome multiply(const MultiplyRules& rules, double& balance);
  DoubleOutcome doubleAll(double& balance) { return multiply({}, balance); }
  bool repeatShown(double balance) const { return previousTotal_ > 0 && previousTotal_ <= balance; }
  // The last accepted ticket's stakes again, on an empty board; `limitTest` false puts them
  // back whatever the limits say.
  RepeatOutcome repeat(double& balance, bool limitTest = true);
  void rememberForRepeat();  // the board is the accepted ticket
  void rememberForRepeat(const QList<double>& sent);
  void forgetRepeat();
  void empty();  // no refund: the stakes were bought
  // An accepted ticket takes its stakes off the board it was sent from, without refund. A board
  // emptied since (the draw's end, a restart) holds none of them and stays as it is. True when
  // the board was emptied: the game then redraws the board, and only the board, since the win
  // on show is the draw's, not the ticket's.
  bool settle(const SentTicket& sent);
  // Position first + k takes limits[k + listOffset] for k below `count` (-1: to the board's
  // end); a list too short leaves the rest without a limit.
  void setLimits(const QList<double>& limits, int first = 0, int count = -1, int listOffset = 0);

  // The one rule for every server amount that replaces the balance (a result's credit, a claim's
  // balance, a restart's credit): the stakes on this board were debited here, and the server
  // knows of them only as far as a ticket sent before its request carried them. The rest is
  // taken off the amount, and so are the stakes of tickets sent after the request and accepted
  // before its reply: they are off the board, and the amount does not count them either.
  // `serialAtRequest` is `flight.serial()` when the request went out.
  double creditLessBoard(double serverAmount, const TicketFlight& flight, int serialAtRequest) const {
    double acceptedSince = 0;
    for (const auto& [serial, total] : accepted_)
      if (serial > serialAtRequest) acceptedSince += total;
    return serverAmount - (total_ - flight.knownToServer(serialAtRequest, generation_)) - acceptedSince;
  }

 private:
  StakeOutcome refusal(bool limitOk, bool balanceOk, bool tableOk) const {
    return refusal(rules_.order, limitOk, balanceOk, tableOk);
  }
  StakeOutcome refusal(const QList<StakeOutcome>& order, bool limitOk, bool balanceOk, bool tableOk) const;
  void add(BetPosition& p, double amount);

  std::vector<BetPosition> positions_;
  StakeRules rules_;
  std::function<bool()> gate_;
  double total_ = 0;
  double previousTotal_ = 0;
  int generation_ = 0;
  // The latest accepted tickets, by send: (serial, total). A request outlives only the few tickets
  // bought while it is out, so the latest are all a reply can have missed.
  static constexpr int kAcceptedKept = 16;
  QList<std::pair<int, double>> accepted_;
};

// N distinct positions out of `positions`, drawn from `random` (uniform in [0, 1)).
QList<int> pickDistinct(int n, int positions, const std::function<double()>& random);

}  // namespace games
