// Horse Race's reply readers (start, ticket, claim, re-sync, result with its race legs, restart)
// over any reply texts, played through the whole terminal.
#include "shell/host/screens.h"
#include "tests/support/terminal/every_game.h"
#include "tests/support/fuzz/fuzz_input.h"
#include "tests/support/fuzz/game_replies.h"

#include <QJsonArray>

namespace {

// Describes one game to the shared fuzz driver: its id, its screen, a valid start reply and a step
// function that makes it send requests. The description is built once and returned by reference,
// and the macro at the end takes this accessor to make the fuzz target.
const fuzzsupport::GamePlay& horseRace() {
  static const fuzzsupport::GamePlay g{QStringLiteral("69"), games::screens::hrs,
                                       QJsonObject{{"status", true},
                                                   {"credit", 1000},
                                                   {"win_position", 4},
                                                   {"history", QJsonArray{4, 2}},
                                                   {"history_time", QJsonArray{"13:05", "13:03"}},
                                                   {"history_bonus", QJsonArray{1, 1}},
                                                   {"max_limit", fuzzsupport::sameLimits(12, 5000)},
                                                   {"game_play", 7},
                                                   {"next_draw", "2024-05-01 13:08:00"},
                                                   {"time", 80}},
                                       [](testsupport::TestTerminal& t, int step) {
                                         // Steps repeat in threes: 1, 4, 7 buy a ticket, 2, 5, 8
                                         // claim one, and 0, 3, 6 press nothing. The random pick
                                         // adds stakes on four horses to the single one, so the
                                         // ticket sent has several entries.
                                         if (step % 3 == 1) {
                                           t.press(QStringLiteral("coin10"));
                                           t.press(QStringLiteral("bet1"));
                                           t.press(QStringLiteral("horseRandom4"));
                                           t.press(QStringLiteral("bet_btn"));
                                         } else if (step % 3 == 2) {
                                           // The last argument submits the field, so the claim
                                           // goes out without pressing the claim button.
                                           t.type(QStringLiteral("hrseClaim_txt"), QStringLiteral("100000042"), true);
                                         }
                                       }};
  return g;
}

}  // namespace

TERMINAL_FUZZ_ONE_GAME(horseRace)
