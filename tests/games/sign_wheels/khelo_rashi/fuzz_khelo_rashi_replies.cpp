// Khelo Rashi's reply readers (start, ticket, claim, time, result) over any reply texts, played
// through the whole terminal.
#include "shell/host/screens.h"
#include "tests/support/terminal/every_game.h"
#include "tests/support/fuzz/fuzz_input.h"
#include "tests/support/fuzz/game_replies.h"

#include <QJsonArray>

namespace {

// The play handed to the fuzz entry below: the game's id, its screen, a start reply that reads
// well, and what the player does at each step. The function-local static is built on the first
// call and kept, so every call returns the same object. The reply already mixes a null sign and an
// unreadable time into the history; 80 of the 120 seconds have passed, so 40 are left and betting
// is open.
const fuzzsupport::GamePlay& kheloRashi() {
  static const fuzzsupport::GamePlay game{QStringLiteral("102"), games::screens::kr,
                                          QJsonObject{{"status", true},
                                                      {"credit", 1000},
                                                      {"win_position", 6},
                                                      {"history", QJsonArray{4, QJsonValue(), 2}},
                                                      {"history_time", QJsonArray{"13:05", "x", "00:02"}},
                                                      {"history_bonus", QJsonArray{1, 1, 2}},
                                                      {"max_limit", fuzzsupport::sameLimits(12, 5000)},
                                                      {"game_play", 7},
                                                      {"next_draw", "2024-05-01 13:08:00"},
                                                      {"time", 80}},
                                          [](testsupport::TestTerminal& t, int step) {
                                            // Steps go round in threes: one buys a row bet, one
                                            // claims a ticket, and a step divisible by three
                                            // touches nothing.
                                            if (step % 3 == 1) {
                                              t.press(QStringLiteral("kr_coin_10"));
                                              t.press(QStringLiteral("kr_rowBet1"));
                                              t.press(QStringLiteral("kr_bet_btn"));
                                            } else if (step % 3 == 2) {
                                              // The last argument submits the text as well, so no
                                              // press on the claim button is needed.
                                              t.type(QStringLiteral("kr_Claim_txt"), QStringLiteral("102000042"), true);
                                            }
                                          }};
  return game;
}

}  // namespace

TERMINAL_FUZZ_ONE_GAME(kheloRashi)
