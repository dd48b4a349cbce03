// Fun Target's reply readers (start, ticket, claim, result) over any reply texts, played through
// the whole terminal.
#include "shell/host/screens.h"
#include "tests/support/terminal/every_game.h"
#include "tests/support/fuzz/fuzz_input.h"
#include "tests/support/fuzz/game_replies.h"

#include <QJsonArray>

namespace {

// One limit for each of the ten positions, 0 to 9, high enough that a coin of 10 on position 1
// stays within it.
QJsonArray tens() {
  QJsonArray a;
  for (int i = 0; i < 10; ++i) a.append(5000);
  return a;
}

// A static local is built on the first call and handed out by reference from then on, so later
// calls share one start reply and one step function.
const fuzzsupport::GamePlay& funTarget() {
  // With 20 s of the 180 s period gone, 160 s are left, so betting is open when the steps begin.
  static const fuzzsupport::GamePlay game{QStringLiteral("118"), games::screens::fortune,
                                          QJsonObject{{"status", true},
                                                      {"credit", 1000},
                                                      {"win_position", 4},
                                                      {"last_bonus", 1},
                                                      {"fortune_history", QJsonArray{4, 2}},
                                                      {"fortune_history_time", QJsonArray{"13:05", "00:02"}},
                                                      {"fortune_history_bonus", QJsonArray{1, 3}},
                                                      {"max_limit", tens()},
                                                      {"game_play", 7},
                                                      {"next_draw", "2024-05-01 13:08:00"},
                                                      {"fortune_time", 20}},
                                          [](testsupport::TestTerminal& t, int step) {
                                            // Steps go round in threes: 1, 4, 7 stake and send a
                                            // bet, 2, 5, 8 send a claim, and 0, 3, 6 touch no
                                            // control.
                                            if (step % 3 == 1) {
                                              t.press(QStringLiteral("fortune_coin_10"));
                                              t.press(QStringLiteral("fortune_bet1"));
                                              t.press(QStringLiteral("fortune_bet_btn"));
                                            } else if (step % 3 == 2) {
                                              // The final true sends the claim along with the
                                              // typing; no claim button is pressed.
                                              t.type(QStringLiteral("fortune_claim_txt"), QStringLiteral("118000042"),
                                                     true);
                                            }
                                          }};
  return game;
}

}  // namespace

TERMINAL_FUZZ_ONE_GAME(funTarget)
