#pragma once
// Andar Bahar: a timed draw of game_time seconds with 24 bet positions. When the period ends the
// server's house card is shown and cards are dealt to Andar and Bahar in turn until one of its
// rank comes; the next period starts with a fresh start request. Tickets are printed by the
// terminal through the system print service.
#include "games/andar_bahar/card_table.h"
#include "games/kernel/betting_switch.h"
#include "games/kernel/board.h"
#include "games/kernel/draw_countdown.h"
#include "games/kernel/result_request.h"
#include "games/kernel/ticket_flight.h"
#include "games/kernel/timed_game_table.h"
#include "games/kernel/visit.h"
#include "shell/host/host.h"
#include "shell/launchers/game_groups.h"
#include "shell/server/server_reply.h"

#include <QJsonArray>
#include <QPointer>

#include <array>
#include <vector>

namespace games {

// What the game keeps beside its state group (shell::AbGroup, which the launcher fills).
struct AndarBaharState {
  double ab_win_amount = 0;
  double ab_win_card_no = 1;
  bool ab_win_recieved = false;
  bool ab_result_wait = false;
  bool ab_time_completed = false;
  QList<int> distributing_cards_array;
  int ab_card_distribution_no = 0;
};

// A ticket sent: its flight, and the draw it was sent in.
struct SentAbTicket {
  SentTicket flight;
  double gameCount = 0;
  ReplyTag tag;
};

// The printed ticket's text, its lines as laid out.
QStringList ab_ticketLines(const QString& agent, double gameCount, const QJsonArray& playDetails,
                           const QString& drawTime, const QString& betTime, double totalBet);

class AndarBahar {
 public:
  explicit AndarBahar(shell::Host& host);
  ~AndarBahar();
  AndarBahar(const AndarBahar&) = delete;
  AndarBahar& operator=(const AndarBahar&) = delete;

  void resetState();
  void setUp();

  shell::AbGroup& group() { return g_; }
  const AndarBaharState& state() const { return s_; }
  const Board& board() const { return board_; }
  const CardTable& table() const { return cards_; }
  const TimedGameTable& gameTable() const { return table_; }
  bool bettingOpen() const { return betting_.isOpen(); }
  bool ab_buy_send() const { return flight_.busy(); }
  int triesLeft() const { return result_.triesLeft(); }

  // Set-up and state.
  void init_andar_bahar_game();
  void enable_betting_ab_fn();
  void disable_betting_ab_fn();
  void ab_displayhistory_fn();
  void close_ab_game();
  void ab_backtolobby_fn();
  // Betting and purchase.
  void ab_betting_fn(int position);
  void ab_remove_bet_fn(int position);
  void ab_clear_all_fn();
  void ab_double_fn();
  void ab_rebet_fn();
  void ab_purchase_ticket_fn();
  // Draw cycle.
  void ab_timer_fn(int remaining);
  void ab_complete_timer_fn();
  void ab_timefix_fn();
  void access_ab_win_value();
  void ab_distribute_winCard_fn();
  void ab_card_distribution_fn();
  void andarBahar_restart_fn();
  // Ticket and claims.
  void print_ab_purchased_ticket_fn(const shell::ServerReply& reply, double gameCount);
  void ab_take_Clicked_fn();

 private:
  bool shown() const;
  platform::Control c(const QString& name) const { return host_.find(name); }
  double& balance() { return host_.state().game_balance; }
  static QString money(double v) { return QString::number(v, 'f', 2); }
  void info(const QString& text) { c(QStringLiteral("ab_info_txt")).setText(text); }
  void showSeconds(int r);
  void wireBetting();
  void setMarks();
  void showTotals();
  void display_ab_coins_fn(int position);
  void emptyBoard();  // no refund
  void refundBoard();
  void playButton(const QString& button);
  void leaveTo(const QString& screen);
  void applyResult(const shell::ServerReply& r, int ticketSerialAtAsk);
  // A server amount that replaces the balance, asked when `ticketSerialAtAsk` was the last send.
  double serverBalance(double amount, int ticketSerialAtAsk) const;
  void applyTicket(const SentAbTicket& sent, const shell::ServerReply& r);
  void dealLanded(platform::Node* flying, bool andar, int card);
  void dealEnded(int side);  // 0: the deal ran out before a match
  void takeRestart();

  shell::Host& host_;
  TimedGameTable table_;
  Visit visit_;
  shell::AbGroup& g_;
  AndarBaharState s_;
  Board board_;
  DrawCountdown countdown_;
  CountdownMarks marks_;
  ResultRequest result_;
  BettingSwitch betting_;
  TicketFlight flight_;
  CardTable cards_;
  std::array<std::vector<QPointer<platform::Node>>, 24> coins_;  // each position's chips
};

void installAndarBahar(shell::Host& host);

}  // namespace games
