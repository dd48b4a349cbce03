// Titli Sorat's busiest phase: the win after the slot run, its pop-up, bonus and coin shower.
#include "bench/support/phase_bench.h"
#include "games/twelve_boards/titli_sorat/titli_sorat_definition.h"
#include "shell/host/screens.h"

#include <QJsonArray>

namespace {

// Both replies describe one consistent draw. The start reply has draw 7 under way with 1000
// credit; the result gives winning number 7, a win of 100 that brings the credit to 1100, and draw
// 8 as the next. The three history lists run in parallel, newest first, so the result puts 7,
// 13:08 and bonus 2 in front of the earlier entries.
bool win(testsupport::TestTerminal& t) {
  const QJsonObject start{{"status", true},
                          {"credit", 1000},
                          {"win_position", 4},
                          {"history", QJsonArray{4, 11}},
                          {"fortune_history_time", QJsonArray{"13:05", "00:02"}},
                          {"fortune_history_bonus", QJsonArray{1, 2}},
                          {"max_limit", benchsupport::equalLimits(12)},
                          {"game_play", 7},
                          {"next_draw", "2024-05-01 13:08:00"},
                          {"time", 114}};
  const QString result = benchsupport::json({{"status", true},
                                             {"credit", 1100},
                                             {"winNumber", 7},
                                             {"game_play", 8},
                                             {"next_draw", "2024-05-01 13:11:00"},
                                             {"max_limit", benchsupport::equalLimits(12)},
                                             {"history", QJsonArray{7, 4, 11}},
                                             {"fortune_history_time", QJsonArray{"13:08", "13:05", "00:02"}},
                                             {"fortune_history_bonus", QJsonArray{2, 1, 2}},
                                             {"won", 100},
                                             {"bonus", 2}});
  // If the game cannot be entered, no time is run. The phase counts as reached once the winning
  // coins are visible, tested every 100 ms of virtual time.
  return benchsupport::enter(t, QStringLiteral("100"), games::screens::lj, start) &&
         benchsupport::runUntil(t, result, [&t] { return t.find(QStringLiteral("winCoins")).visible(); });
}

}  // namespace

// Plays 90 frames per run unless the command line gives another number.
int main(int argc, char** argv) { return benchsupport::runPhaseBench(argc, argv, {win, 90}); }
