#pragma once
// Reading what the Classic server says: the init reply and the socket's messages. Every value the
// table uses is checked here, so the table acts only on a message it can play through.
#include <QList>
#include <QString>

#include <array>
#include <optional>

namespace games::classic {

enum Side { Andar = 0, Bahar = 1 };

struct InitReply {
  bool accepted = false;  // status is the JSON true
  double credit = 0;
  double playId = 0;
  double userId = 0;
};

// The running phase: the server's "Initial_start" (with `time`) and "Start_game" (without).
struct PhaseState {
  std::optional<int> time;  // whole seconds left; none or 5 and less: joined too late
  int roundTime = 30;
  int gameRound = 1;  // 1, or 2 for any other round
  int winRound = 1;
  int homeCard = 1;
  QList<int> dealt;              // DistributedCards: 0 where no card
  std::array<double, 2> round1;  // round1_bet_values [Andar, Bahar]
  QList<int> history;            // card numbers, above 52 allowed (shown as beyond the deck)
  QList<int> sides;
};

// "First_Round_distribute" and "win_values".
struct DealMessage {
  bool winning = false;  // "win_values"
  double win = 0;
  QString winningSide;
  QList<int> cards;  // at most a deck's worth
  int homeCard = 1;
  QList<int> history;
  QList<int> sides;
};

enum class MessageKind { Ignored, InitialStart, StartGame, Deal, BetFailed };

struct ServerMessage {
  MessageKind kind = MessageKind::Ignored;  // not JSON, or no message the table knows
  PhaseState phase;
  DealMessage deal;
};

// Throws shell::ReplyError when the text is not a JSON object or a value is missing or wrong.
InitReply readInitReply(const QString& text);
// Throws shell::ReplyError when a message the table knows carries a value it cannot play.
ServerMessage readServerMessage(const QString& text);

// The win check: the named side's stake over both rounds, doubled, is the win.
bool winChecksOut(const QString& winningSide, const std::array<double, 2>& mainStakes, double win);
std::optional<Side> sideNamed(const QString& name);

}  // namespace games::classic
