// Andar Bahar's reply readers (start, ticket, claim, time, result, restart) over any reply texts,
// played through the whole terminal.
#include "shell/host/screens.h"
#include "tests/support/terminal/every_game.h"
#include "tests/support/fuzz/fuzz_input.h"
#include "tests/support/fuzz/game_replies.h"

#include <QJsonArray>

namespace {

// Describes one game to the terminal fuzzer: its id, its screen, a well-formed start reply and a
// callback that plays between replies. The description is a function static, so it is built on the
// first call and the same object is handed out after that. The macro at the end takes the function
// itself. The callback works through the same named controls a player presses, so replies meet a
// board with stakes, tickets and claims under way.
const fuzzsupport::GamePlay& andarBahar() {
  static const fuzzsupport::GamePlay game{QStringLiteral("94"), games::screens::ab,
                                          QJsonObject{{"status", true},
                                                      {"credit", 1000},
                                                      {"history_cards", QJsonArray{13, 40, 60, 2, 27}},
                                                      {"history_sides", QJsonArray{1, "2", 2, 1, 1}},
                                                      {"time_history", QJsonArray{"13:05", "13:03"}},
                                                      {"history_bonus", QJsonArray{1, 1}},
                                                      {"game_time", 90},
                                                      {"ab_time", 60},
                                                      {"game_play", 4812},
                                                      {"next_draw", "2024-05-01 13:09:00"}},
                                          [](testsupport::TestTerminal& t, int step) {
                                            // Steps go round in threes: 1, 4, 7 buy a ticket, 2,
                                            // 5, 8 claim one, and 0, 3, 6 touch nothing.
                                            if (step % 3 == 1) {
                                              t.press(QStringLiteral("ab_coin_10"));
                                              t.press(QStringLiteral("ab_card1"));
                                              t.press(QStringLiteral("ab_andar"));
                                              t.press(QStringLiteral("ab_bet_btn"));
                                            } else if (step % 3 == 2) {
                                              // The id goes in before the press because a claim
                                              // with an empty field sends no request.
                                              t.type(QStringLiteral("ab_Claim_txt"), QStringLiteral("94000042"));
                                              t.press(QStringLiteral("ab_claim_btn"));
                                            }
                                          }};
  return game;
}

}  // namespace

TERMINAL_FUZZ_ONE_GAME(andarBahar)
