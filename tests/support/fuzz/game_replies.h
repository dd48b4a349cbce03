#pragma once
// Fuzzing a game's reply readers through the whole terminal: a fresh test terminal enters the
// game with a start reply, and each further piece of the input answers, in turn, the next request
// the game sends while it is played (stakes and a ticket, a claim, the draw's result).
#include "tests/support/terminal/test_terminal.h"

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <functional>

namespace fuzzsupport {

struct GamePlay {
  QString gameId;          // the server's id of the game ("118")
  QString screen;          // its screen id
  QJsonObject startReply;  // a well-formed start reply, used when the input's first piece is not taken
  // What a player does once the game is shown (stake, buy, type a claim); run before each piece.
  std::function<void(testsupport::TestTerminal&, int step)> play;
  int maxWaitMs = 200000;  // virtual time to wait for the next request before the input ends
};

// Plays `input` (pieces split at each byte 0xFF: the start reply, then one answer per request).
void playReplies(const GamePlay& game, const QByteArray& input);

}  // namespace fuzzsupport
