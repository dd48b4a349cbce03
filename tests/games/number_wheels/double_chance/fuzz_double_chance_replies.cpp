// Double Chance's reply readers (start, ticket, claim, result, time) over any reply texts,
// played through the whole terminal.
#include "shell/host/screens.h"
#include "tests/support/terminal/every_game.h"
#include "tests/support/fuzz/fuzz_input.h"
#include "tests/support/fuzz/game_replies.h"

#include <QJsonArray>

namespace {

// A list of n equal limits, one for each cell: 10 for each ring of digits and 100 for the numbers.
QJsonArray limits(int n) {
  QJsonArray a;
  for (int i = 0; i < n; ++i) a.append(5000);
  return a;
}

// Built once, on the first call, and shared by every run after it. It holds the game's id, its
// screen, a start reply that lets the player in, and what the player does at each step. That reply
// leaves 1000 of credit and room under every limit, so stakes can be placed.
const fuzzsupport::GamePlay& doubleChance() {
  static const fuzzsupport::GamePlay game{QStringLiteral("30"), games::screens::doubles,
                                          QJsonObject{{"status", true},
                                                      {"credit", 1000},
                                                      {"win_position", 37},
                                                      {"double_history_andar", QJsonArray{7, 2}},
                                                      {"double_history_bahar", QJsonArray{3, 0}},
                                                      {"double_history", QJsonArray{37, 2}},
                                                      {"history_time", QJsonArray{"13:05", "13:02"}},
                                                      {"history_bonus", QJsonArray{1, 2}},
                                                      {"andar_limit", limits(10)},
                                                      {"bahar_limit", limits(10)},
                                                      {"double_limit", limits(100)},
                                                      {"game_play", 41},
                                                      {"next_draw", "2024-05-01 13:08:00"},
                                                      {"time", 20}},
                                          [](testsupport::TestTerminal& t, int step) {
                                            // Steps go round in threes: one buys a ticket, the
                                            // next types a claim, and the third leaves the screen
                                            // alone.
                                            if (step % 3 == 1) {
                                              t.press(QStringLiteral("point_42"));
                                              // A held cell stakes at every 80 ms, so 170 ms
                                              // places two stakes and the ticket is not empty.
                                              t.advance(170);
                                              t.press(QStringLiteral("double_buy_btn"));
                                            } else if (step % 3 == 2) {
                                              t.type(QStringLiteral("double_claim_txt"), QStringLiteral("30000042"),
                                                     true);
                                            }
                                          }};
  return game;
}

}  // namespace

// Hands the game's description to the shared terminal harness.
TERMINAL_FUZZ_ONE_GAME(doubleChance)
