// Titli Sorat's and Ping Pong's reply readers (start, ticket, claim, result, restart) over any
// reply texts, played through the whole terminal; the input's first byte picks the game.
#include "shell/host/screens.h"
#include "tests/support/terminal/every_game.h"
#include "tests/support/fuzz/fuzz_input.h"
#include "tests/support/fuzz/game_replies.h"

#include <QJsonArray>

namespace {

// Turns fuzzer bytes into server replies for one of two games played through a test terminal. The
// first byte chooses the game, and the rest goes to playReplies together with that game's valid
// start reply and its step function. The step function presses the controls that make the game
// send requests, so that ticket and claim replies have something to answer.
fuzzsupport::GamePlay board(const QString& id, const QString& screen, const QString& prefix, const QString& coin,
                            const QString& buy, const QString& claimField, QJsonObject start) {
  // The strings are captured by copy, since the function outlives the arguments it was built from.
  // Steps repeat in threes: 1, 4, 7 stake a coin and buy, 2, 5, 8 claim a ticket, and 0, 3, 6
  // press nothing.
  return {id, screen, std::move(start), [=](testsupport::TestTerminal& t, int step) {
            if (step % 3 == 1) {
              t.press(coin);
              t.press(prefix + QStringLiteral("1"));
              t.press(buy);
            } else if (step % 3 == 2) {
              t.type(claimField, QStringLiteral("100000042"), true);
            }
          }};
}

// Built on first use and kept, so the inputs of a run share the same two descriptions.
const std::vector<fuzzsupport::GamePlay>& boards() {
  static const std::vector<fuzzsupport::GamePlay> g{
      board(QStringLiteral("100"), games::screens::lj, QStringLiteral("bet"), QStringLiteral("coin_10"),
            QStringLiteral("LJ_bet_btn"), QStringLiteral("claim_txt"),
            QJsonObject{{"status", true},
                        {"credit", 1000},
                        {"win_position", 4},
                        {"history", QJsonArray{4, 2}},
                        {"fortune_history_time", QJsonArray{"13:05", "00:02"}},
                        {"fortune_history_bonus", QJsonArray{1, 3}},
                        {"max_limit", fuzzsupport::sameLimits(12, 5000)},
                        {"game_play", 7},
                        {"next_draw", "2024-05-01 13:08:00"},
                        {"time", 100}}),
      board(QStringLiteral("205"), games::screens::pingpong, QStringLiteral("pingpong_bet"),
            QStringLiteral("pingpong_coin10"), QStringLiteral("pingpong_btn_bet"), QStringLiteral("pingpong_claim_txt"),
            QJsonObject{{"status", true},
                        {"credit", 1000},
                        {"fortune_history", QJsonArray{4, 2}},
                        {"time_history", QJsonArray{"13:05", "00:02"}},
                        {"bonus_history", QJsonArray{1, 3}},
                        {"max_limit", fuzzsupport::sameLimits(12, 5000)},
                        {"game_play", 7},
                        {"next_draw", "2024-05-01 13:08:00"},
                        {"fortune_time", 160}})};
  return g;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzzsupport::ensureApplication();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // An empty input has no byte to choose a game with, and data[0] would read past its end.
  if (size == 0) return 0;
  // With two games an even first byte takes id 100 and an odd one id 205. An input of one byte
  // plays its game with an empty reply text.
  const fuzzsupport::GamePlay& game = boards()[data[0] % boards().size()];
  fuzzsupport::playReplies(game, QByteArray(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1)));
  return 0;
}
