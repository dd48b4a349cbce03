#pragma once
// Andar Bahar Classic: the live table. The Classic server opens each betting phase over a text
// socket, round 1 (five cards) and, when no card of the house card's rank came, round 2 (cards
// until one does); the table counts the phase down, takes stakes on Andar and Bahar, sends them at
// five seconds left, deals the cards it is sent and shows the win. An init request before the
// first phase and after every deal brings the server's balance. Every failure shuts the table
// under a pop-up that leads to the login screen.
#include "games/andar_bahar/andar_bahar_classic/classic_messages.h"
#include "games/andar_bahar/card_table.h"
#include "games/kernel/betting_switch.h"
#include "games/kernel/draw_countdown.h"
#include "games/kernel/visit.h"
#include "platform/net/text_socket.h"
#include "shell/host/host.h"

#include <QPointer>

#include <array>
#include <memory>

namespace games {

// The table's own fields, put back by every entry. The Classic server's ids outlive an entry.
struct ClassicState {
  int Round_Time = 30;
  int Game_Round = 1;
  int Win_Round = 1;
  int Home_Card = 0;
  std::array<double, 2> Round1_bets{};  // [Andar, Bahar]
  QList<int> DistributedCards;          // during a deal: the cards still to deal
  QList<int> History_val;
  QList<int> Sidehistory_val;
  int abc_actual_time = 60;
  int abc_timeleft = 60;
  bool abc_gamestarted = false;
  bool abc_time_completed = false;
  bool abc_win_recieved = false;
  double abc_win_amount = 0;
  QString abc_winning_side = QStringLiteral("Andar");
  int abc_card_distribution_no = 0;
  double abc_total_bet = 0;
  bool server_value_recieved = false;  // an accepted init reply is in
  bool socket_value_recieved = false;  // a phase state came over the socket
  bool dealing = false;                // a deal's cards are flying
  bool betsSent = false;               // this phase's "bet_values" went out
  // The stakes: each side's main box over the game, and each round's panel box.
  std::array<double, 2> main{};
  std::array<std::array<double, 2>, 2> round{};  // [round - 1][side]
};

enum class ClassicBox { Main, Panel };

class AndarBaharClassic {
 public:
  // No more than this passes between messages the table waits for: a silent server shuts it.
  static qint64 silenceLimitMs(int roundTime) { return (2LL * roundTime + 60) * 1000; }
  static constexpr double kBoxLimit = 50000;

  explicit AndarBaharClassic(shell::Host& host);
  ~AndarBaharClassic();
  AndarBaharClassic(const AndarBaharClassic&) = delete;
  AndarBaharClassic& operator=(const AndarBaharClassic&) = delete;

  void setUp();

  const ClassicState& state() const { return s_; }
  const CardTable& table() const { return cards_; }
  double uniqid() const { return uniqid_; }
  double classicUserId() const { return classicUserId_; }
  bool bettingOpen() const { return betting_.isOpen(); }
  bool shut() const { return shut_; }
  bool countdownRunning() const { return countdown_.running(); }
  const platform::TextSocket* socket() const { return socket_.get(); }

  // Screen and state.
  void Initial_ABC();
  void abc_closing();
  void abc_close_game();
  // Betting.
  void Enable_betting(int round);
  void Disable_betting();
  void add_Bet_abc(classic::Side side, ClassicBox box);
  void Bet_Clear_ABC();
  void Bet_Double_ABC();
  // Protocol.
  void abc_accessServer_fn();
  void abc_connect();
  void abc_data_fn(const QString& text);
  void abc_send_bet_values();
  // Rounds and deal.
  void startCountdown(int ticks, int passed);
  void abc_display_timer_fn(int left);
  void abc_complete_timer_fn();
  void abc_card_distribution_fn();
  void Displayhistory_fn();

 private:
  enum class Popup { GameUnavailable, NetworkError };

  bool shown() const;
  bool live() const { return shown() && !shut_; }
  platform::Control control(const QString& name) const { return host_.find(name); }
  double& balance() { return host_.state().game_balance; }
  static QString money(double v) { return QString::number(v, 'f', 2); }
  static QString sideName(int side) {
    return side == classic::Andar ? QStringLiteral("Andar") : QStringLiteral("Bahar");
  }
  void wire();
  void shutWith(Popup popup);
  void backToLogin();
  void showPlayClip(const QString& name, int from);
  // Betting.
  void showBox(int side);
  void showPanelBox(int round, int side);
  void display_abc_coins_fn(int side);
  void removeCoin(int side);
  void showTotals();
  void showInsufficient();
  void openInsufficient();
  // Protocol.
  void takeInitReply(const classic::InitReply& r);
  void takePhaseState(const classic::PhaseState& p, bool startsFull);
  void takeDeal(const classic::DealMessage& d);
  void storePhase(const classic::PhaseState& p);
  double unsentStakes() const;
  void awaitMessage();  // the watchdog for a silent server
  void messageCame();
  // Rounds and deal.
  void openPhase();
  void Reset_ABC();
  void Show_House_Card();
  void Assign_Round1_Values();
  void Show_House_Card_AB_Cards();
  void Show_CurrentRound_Green();
  void showTableCard(const QString& name, int card);
  void dealLanded(platform::Node* flying, int side, int card);
  void roundDealt();
  void gameEnd(std::optional<classic::Side> side);

  shell::Host& host_;
  Visit visit_;
  ClassicState s_;
  CardTable cards_;
  BettingSwitch betting_;
  BettingSwitch round1_{host_, QStringLiteral("round1")};
  BettingSwitch round2_{host_, QStringLiteral("round2")};
  BettingSwitch closers_{host_, QStringLiteral("close")};
  DrawCountdown countdown_;
  CountdownMarks marks_;
  std::unique_ptr<platform::TextSocket> socket_;
  std::array<QPointer<platform::Node>, 2> chips_;
  platform::TaskId watchdog_ = 0;
  platform::TaskId zeroEnd_ = 0;
  double uniqid_ = 0;
  double classicUserId_ = 0;  // the Classic server's id of the user; the terminal's uid stays
  bool initReplied_ = false;  // this entry's init reply gave the Classic id
  int entry_ = 0;
  bool shut_ = true;  // nothing runs before the first entry
};

void installAndarBaharClassic(shell::Host& host);

}  // namespace games
