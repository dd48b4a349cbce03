// Betting and purchase: the stake rule, the chip stacks, removing, Clear, Double, Repeat and the
// ticket with its reply.
#include "games/andar_bahar/andar_bahar/andar_bahar.h"

#include "games/andar_bahar/andar_bahar/andar_bahar_table.h"
#include "games/andar_bahar/cards.h"
#include "games/andar_bahar/table_design.h"
#include "games/kernel/ticket_line.h"
#include "games/kernel/ticket_request.h"
#include "shell/host/screens.h"
#include "shell/server/game_calls.h"
#include "shell/server/game_server.h"
#include "shell/server/reply_status.h"
#include "shell/ticket/number_text.h"

#include <cmath>

namespace games {

// Nothing here refreshes these texts when the board changes, so each method that alters stakes or
// balance calls this afterwards. The two balance names differ only in the case of one letter but
// are separate controls, and both must show the same amount.
void AndarBahar::showTotals() {
  control(QStringLiteral("ab_total_bet_txt")).setText(money(board_.total()));
  control(QStringLiteral("ab_Balance_txt")).setText(money(balance()));
  control(QStringLiteral("ab_balance_txt")).setText(money(balance()));
}

void AndarBahar::playButton(const QString& button) { control(button).play(2); }

void AndarBahar::ab_betting_fn(int i) {
  if (board_.stake(i, cards_.coinValue(), balance()) == StakeOutcome::Placed) {
    display_ab_coins_fn(i);
    showTotals();
    info({});
    cards_.play(TableSound::ChipPlaced);
  }
  // Outside the check on purpose of order: the last win is zeroed whether or not the chip was
  // placed.
  control(QStringLiteral("ab_total_win_txt")).setText(money(0));
}

// Rebuilds the whole stack of position i from board_, the only source of the amount, so it can be
// called after any change, including one down to zero.
void AndarBahar::display_ab_coins_fn(int i) {
  const auto& row = ab_positions()[i];
  auto pos = control(row.control);
  for (const auto& chip : coins_[i]) delete chip.data();
  coins_[i].clear();
  const double stake = board_.at(i).value;
  // Set before the early return below, so a removed stake leaves neither chips nor text behind.
  pos.child(QStringLiteral("bet_txt")).setText(stake > 0 ? shell::numberText(stake) : QString());
  platform::Node* node = pos.node();
  if (!node || stake <= 0) return;
  // Largest first: each later chip lies over the one before.
  QList<int> chips;
  double rest = stake;
  // Greedy split: 680 gives 500, 100, 50, 10, 10, 10. A remainder under 5 gets no chip and shows
  // only in the text.
  for (int v : {500, 100, 50, 10, 5}) {
    const int n = static_cast<int>(std::floor(rest / v));
    for (int k = 0; k < n; ++k) chips << v;
    rest -= n * v;
  }
  const double max = board_.at(i).maxValue;
  // A stake up to half the position's maximum stands as one centred stack; a larger one is split
  // in two. With a maximum of 1000, 680 puts the 500 on the left (sum 500 <= 500) and the other
  // five chips on the right.
  const bool oneStack = stake <= max / 2;
  const double half = std::floor(max / 2);
  double sum = 0;
  int right = 0;
  for (int k = 0; k < chips.size(); ++k) {
    platform::Node* chip = addStackChip(*node, chips[k]);
    chip->setProperty("val", chips[k]);
    sum += chips[k];
    if (oneStack) {
      // Each chip sits 0.4 higher than the one before, which gives the stack its thickness.
      chip->setPos(0, -0.4 * k);
    } else if (sum <= half) {
      chip->setPos(-20, -0.4 * k);
    } else {
      // The sum only grows, so once one chip goes right all later ones do. The left stack can
      // therefore use k as its height, while the right needs its own count from 0.
      chip->setPos(20, -0.4 * right++);
    }
    coins_[i].emplace_back(chip);
  }
  // The stake's text stays over its chips.
  if (auto* txt = node->child(u"bet_txt")) txt->setZValue(1);
}

void AndarBahar::ab_remove_bet_fn(int i) {
  if (!board_.takeBack(i, balance())) return;
  display_ab_coins_fn(i);
  showTotals();
  control(QStringLiteral("ab_total_win_txt")).setText(money(0));
}

// Drops the stakes without passing the balance, unlike refundBoard. The totals are left to the
// caller.
void AndarBahar::emptyBoard() {
  board_.empty();
  for (int i = 0; i < kAbPositions; ++i) display_ab_coins_fn(i);
}

// Shared by the Clear button and by endOfDraw, which calls it only while no ticket is in flight.
void AndarBahar::refundBoard() {
  board_.clear(balance(), flight_);
  for (int i = 0; i < kAbPositions; ++i) display_ab_coins_fn(i);
  showTotals();
  playButton(QStringLiteral("ab_clear_btn"));
  cards_.play(TableSound::Button);
}

void AndarBahar::ab_clear_all_fn() {
  if (board_.total() > 0) refundBoard();
}

// Any outcome but Doubled leaves the screen untouched. Every position is redrawn because the
// factor applies to the board.
void AndarBahar::ab_double_fn() {
  if (board_.multiply(table_.doubling, balance()).kind != DoubleOutcome::Doubled) return;
  for (int i = 0; i < kAbPositions; ++i) display_ab_coins_fn(i);
  showTotals();
  playButton(QStringLiteral("ab_double_btn"));
  cards_.play(TableSound::Button);
}

void AndarBahar::ab_rebet_fn() {
  if (!board_.repeat(balance(), false).done) return;
  for (int i = 0; i < kAbPositions; ++i) display_ab_coins_fn(i);
  showTotals();
  control(QStringLiteral("ab_repeat_btn")).gotoLook(2);
  cards_.play(TableSound::Button);
}

// Closes betting, then sends a snapshot of the stakes with the draw's count and tag, so the reply
// can be judged against the moment of sending.
void AndarBahar::ab_purchase_ticket_fn() {
  if (flight_.busy()) return;
  if (board_.total() <= 0) {
    info(QStringLiteral("Bet must be 1 or more !"));
    return;
  }
  SentAbTicket sent;
  sent.flight = boardTicket();
  sent.gameCount = host_.state().game_count;
  sent.tag = visit_.tag();
  disable_betting_ab_fn();

  const QList<double>& stakes = sent.flight.stakes;
  BetValues v;
  v.lists.insert(QStringLiteral("bet_array"), stakes.mid(0, kAbHousePositions));
  QList<double> wins;
  // One win per possible card: entry n - 1 holds what these stakes pay if card n is drawn.
  for (int n = 1; n <= kDeckSize; ++n) wins << ab_winCheck_fn(stakes, n);
  v.lists.insert(QStringLiteral("win_array"), wins);
  // Takes two entries from kAbAndar on, so Bahar must stay directly after Andar in the position
  // order.
  v.lists.insert(QStringLiteral("a_b_bet"), stakes.mid(kAbAndar, 2));
  v.values.insert(QStringLiteral("game_play"), shell::numberText(host_.state().game_count));
  // Stored before the send, since ticketAccepted takes the count and tag from here.
  lastSent_ = sent;
  sendBoardTicket(sent.flight, v, QStringLiteral("ab_autoclaim_enable_btn"));
}

void AndarBahar::ticketAccepted(const SentTicket& sent, const shell::ServerReply& r) {
  // One ticket is under way at a time: the last sent is this reply's.
  SentAbTicket ab = lastSent_;
  ab.flight = sent;
  applyTicket(ab, r);
}

void AndarBahar::ticketRefused(const shell::ServerReply& r) {
  if (shell::statusIsFalse(r.status())) info(QStringLiteral("Your Bet not Accepted"));
}

void AndarBahar::applyTicket(const SentAbTicket& sent, const shell::ServerReply& r) {
  // The id first: a reply without one is unreadable, and nothing of it has acted yet.
  const QString id = shell::ticketIdText(r.value(QStringLiteral("unique_id")));
  if (!cards_.muted()) {
    if (auto* lib = host_.services().sounds) lib->playFresh(QStringLiteral("got_my_ticket"));
  }
  info(QStringLiteral("Your Bet Accepted with id : ") + id);
  showTicketLine(host_, table_.screen(), id);
  // Uses the stakes as sent, not the board, which may have changed since and is emptied below.
  board_.rememberForRepeat(sent.flight.stakes);
  // A board cleared or refunded since the send is not this ticket's: it stays as it is.
  if (board_.settle(sent.flight)) {
    emptyBoard();
    showTotals();
    playButton(QStringLiteral("ab_clear_btn"));
  }
  // Betting reopens only in the period the ticket was sent in, while it is still open.
  if (sent.tag.draw == visit_.draw() && visit_.bettingPhase() && !s_.ab_time_completed &&
      countdown_.remaining() >= table_.reopenFrom && !betting_.isOpen())
    enable_betting_ab_fn();
  // Prints with the count saved at sending, because a new result or restart may have replaced the
  // host's by now.
  if (control(QStringLiteral("ab_print_enable_btn")).look() == 2) print_ab_purchased_ticket_fn(r, sent.gameCount);
}

}  // namespace games
