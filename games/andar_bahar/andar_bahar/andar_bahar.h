#pragma once
// Andar Bahar: a timed draw of game_time seconds with 24 bet positions. When the period ends the
// server's house card is shown and cards are dealt to Andar and Bahar in turn until one of its
// rank comes; the next period starts with a fresh start request. Tickets are printed by the
// terminal through the system print service.
#include "games/andar_bahar/card_table.h"
#include "games/kernel/timed_game.h"
#include "shell/host/host.h"
#include "games/andar_bahar/andar_bahar/andar_bahar_definition.h"
#include "shell/server/server_reply.h"

#include <QJsonArray>
#include <QPointer>

#include <array>
#include <vector>

namespace games {

// What the game keeps beside its state group (AbGroup, which the launcher fills).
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

class AndarBahar : public TimedGame {
 public:
  explicit AndarBahar(shell::Host& host);
  ~AndarBahar() override;

  void resetState();
  void setUp();

  AbGroup& group() { return g_; }
  const AndarBaharState& state() const { return s_; }
  const CardTable& table() const { return cards_; }
  const TimedGameTable& gameTable() const { return table_; }
  int triesLeft() const { return result_.triesLeft(); }

  // Set-up and state.
  void init_andar_bahar_game();
  void enable_betting_ab_fn();
  void disable_betting_ab_fn();
  void ab_displayhistory_fn();
  void ab_backtolobby_fn();
  // Betting and purchase.
  void ab_betting_fn(int position);
  void ab_remove_bet_fn(int position);
  void ab_clear_all_fn();
  void ab_double_fn();
  void ab_rebet_fn();
  void ab_purchase_ticket_fn();
  // Draw cycle.
  void ab_distribute_winCard_fn();
  void ab_card_distribution_fn();
  void andarBahar_restart_fn();
  // Ticket and claims.
  void print_ab_purchased_ticket_fn(const shell::ServerReply& reply, double gameCount);
  void ab_take_Clicked_fn();

 private:
  // The core's hooks.
  void tickText(int remaining) override { showSeconds(remaining); }
  void lastCall() override;
  void closeOfBetting() override;
  void resultDue() override { info({}); }
  void resultAsked() override { s_.ab_win_recieved = false; }
  void resultShow(const shell::ServerReply& r, int ticketSerialAtAsk) override { applyResult(r, ticketSerialAtAsk); }
  void endOfDraw() override;
  void ticketAccepted(const SentTicket& sent, const shell::ServerReply& r) override;
  void ticketRefused(const shell::ServerReply& r) override;
  void closeBetting() override { disable_betting_ab_fn(); }
  void leaving(const QString&) override { cards_.leave(); }

  static QString money(double v) { return QString::number(v, 'f', 2); }
  void info(const QString& text) { control(QStringLiteral("ab_info_txt")).setText(text); }
  void showSeconds(int r);
  void wireBetting();
  void showTotals();
  void display_ab_coins_fn(int position);
  void emptyBoard();  // no refund
  void refundBoard();
  void playButton(const QString& button);
  void applyResult(const shell::ServerReply& r, int ticketSerialAtAsk);
  void applyTicket(const SentAbTicket& sent, const shell::ServerReply& r);
  void dealLanded(platform::Node* flying, bool andar, int card);
  void dealEnded(int side);  // 0: the deal ran out before a match
  void takeRestart();

  AbGroup& g_;
  AndarBaharState s_;
  SentAbTicket lastSent_;  // the one ticket under way, with what its reply needs beside the stakes
  CardTable cards_;
  std::array<std::vector<QPointer<platform::Node>>, 24> coins_;  // each position's chips
};

void installAndarBahar(shell::Host& host);

}  // namespace games
