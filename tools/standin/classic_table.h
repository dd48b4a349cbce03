#pragma once

#include "tools/standin/classic_deck.h"

#include <QDeadlineTimer>
#include <QHash>
#include <QJsonObject>
#include <QObject>
#include <QRandomGenerator>
#include <QTimer>

#include <optional>

namespace standin {

class Accounts;

// The one live Classic table of the stand-in. It runs game after game from start-up: a round-1
// betting phase, the deal, a pause for the terminals to show it, round 2 when round 1 did not
// win, and the next game. Stakes and wins are the game server's accounts' own, so a terminal's
// lobby balance and its table balance are one.
class ClassicTable : public QObject {
  Q_OBJECT
 public:
  enum class Phase { Betting, Deal, Pause };  // Pause: the game is over, the next one comes

  ClassicTable(Accounts& accounts, quint64 seed, int roundTimeS, QObject* parent = nullptr);

  void start();
  // Start values (timing, history, armed faults); a new game opens at once. Stakes are forgotten,
  // not refunded: the accounts they came from are reset too.
  void reset();
  // From the next phase on. A pause of nothing goes back to its default (see afterDealMs()).
  void setRoundTime(int seconds) { roundTimeS_ = seconds; }
  void setAfterDeal(std::optional<int> ms) { afterDealMs_ = ms; }
  void setNextDeck(const ClassicDeck& deck) { nextDeck_ = deck; }
  // Ends the running game, refunding stakes it has not settled, and opens the next at once.
  void startNextGame();

  void armBetFailure(bool on) { betFailureArmed_ = on; }
  void armWrongWin(bool on) { wrongWinArmed_ = on; }

  // The running phase as "Initial_start" (withTime) and "Start_game" carry it, for one account.
  QJsonObject phaseState(int uid, bool withTime) const;
  // The deal message of the phase that just closed, for one account.
  QJsonObject dealMessage(int uid) const;
  // Takes a "bet_values" message's stakes of the running round; false when they are refused.
  bool takeBet(int uid, const QJsonObject& bet);

  int playId() const { return playId_; }
  // The control interface's view of the table; `connections` comes from the socket side.
  QJsonObject state(int connections) const;

 signals:
  void phaseOpened();
  void phaseDealt();

 private:
  struct Stakes {
    double side[2][2] = {};  // [round - 1][Andar, Bahar]
  };

  void openGame();
  void openBetting();
  void closeBetting();
  void afterDeal();
  int secondsLeft() const;
  int afterDealMs(qsizetype cards) const;
  double stake(int uid, int round, ClassicDeck::Side side) const;
  void resetHistory();

  Accounts& accounts_;
  QRandomGenerator random_;
  const int defaultRoundTimeS_;
  int roundTimeS_;
  std::optional<int> afterDealMs_;

  std::optional<ClassicDeck> nextDeck_;
  ClassicDeck deck_;
  int round_ = 1;
  Phase phase_ = Phase::Pause;
  int phaseLengthS_ = 0;
  QDeadlineTimer bettingEnds_;
  QTimer timer_;
  bool settled_ = false;  // the running game's win is paid

  QHash<int, Stakes> stakes_;  // by account uid
  QHash<int, double> wins_;
  bool betFailureArmed_ = false;
  bool wrongWinArmed_ = false;
  bool wrongWinNow_ = false;

  QList<int> historyCards_;  // newest first
  QList<int> historySides_;
  int playId_ = 1;
  int gamesPlayed_ = 0;
  QJsonObject lastBet_;
};

}  // namespace standin
