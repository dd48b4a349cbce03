#pragma once
// Fuzzing a game's reply readers through the whole terminal: a fresh test terminal enters the
// game with a start reply, and each further piece of the input answers, in turn, the next request
// the game sends while it is played (stakes and a ticket, a claim, the draw's result).
#include "tests/support/fuzz/fuzz_input.h"
#include "tests/support/terminal/test_terminal.h"

#include <QByteArray>
#include <QJsonArray>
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

// `count` equal stake limits, as a start or result reply lists them.
QJsonArray sameLimits(int count, double limit);

}  // namespace fuzzsupport

// The fuzzer's entry points for a target that plays one game, `gamePlay()` giving its GamePlay.
#define TERMINAL_FUZZ_ONE_GAME(gamePlay)                                                                    \
  extern "C" int LLVMFuzzerInitialize(int*, char***) {                                                      \
    fuzzsupport::ensureApplication();                                                                       \
    return 0;                                                                                               \
  }                                                                                                         \
  extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {                                 \
    fuzzsupport::playReplies(gamePlay(), QByteArray(reinterpret_cast<const char*>(data), qsizetype(size))); \
    return 0;                                                                                               \
  }
