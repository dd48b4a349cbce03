// Ping Pong's busiest phase: the highlight run round the board from the countdown's end, the
// drawn symbol's flight and the win with the coin shower.
#include "bench/support/phase_bench.h"
#include "games/twelve_boards/ping_pong/ping_pong_definition.h"
#include "shell/host/screens.h"

#include <QJsonArray>

namespace {

bool run(testsupport::TestTerminal& t) {
  const QJsonObject start{{"status", true},
                          {"credit", 1000},
                          {"win_position", 4},
                          {"fortune_history", QJsonArray{4, 11}},
                          {"time_history", QJsonArray{"13:05", "00:02"}},
                          {"bonus_history", QJsonArray{1, 2}},
                          {"max_limit", benchsupport::equalLimits(12)},
                          {"game_play", 7},
                          {"next_draw", "2024-05-01 13:08:00"},
                          {"fortune_time", 174}};
  const QString result = benchsupport::json({{"status", true},
                                             {"credit", 1100},
                                             {"winNumber", 7},
                                             {"game_play", 8},
                                             {"next_draw", "2024-05-01 13:11:00"},
                                             {"max_limit", benchsupport::equalLimits(12)},
                                             {"history", QJsonArray{7, 4, 11}},
                                             {"time_history", QJsonArray{"13:08", "13:05", "00:02"}},
                                             {"bonus_history", QJsonArray{2, 1, 2}},
                                             {"winAmount", 100}});
  // The cheering clip shows while the result is due and goes when the run starts.
  bool cheered = false;
  return benchsupport::enter(t, QStringLiteral("205"), games::screens::pingpong, start) &&
         benchsupport::runUntil(t, result, [&] {
           const bool cheering = t.find(QStringLiteral("pingpong_cheergirl")).visible();
           cheered = cheered || cheering;
           return cheered && !cheering;
         });
}

}  // namespace

int main(int argc, char** argv) { return benchsupport::runPhaseBench(argc, argv, {run, 180}); }
