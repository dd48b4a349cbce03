// Khelo Rashi's busiest phase: the win after the sign wheel lands, with the coin shower.
#include "bench/support/phase_bench.h"
#include "games/sign_wheels/khelo_rashi/khelo_rashi_definition.h"
#include "shell/host/screens.h"

#include <QJsonArray>

namespace {

// Plays one winning draw up to its coin shower and gives that set-up to the shared phase runner.
// The start reply opens the screen with twelve equal limits, and the result then carries the win
// that makes the coins appear. Both stages must succeed for the phase to count as reached.
bool win(testsupport::TestTerminal& t) {
  const QJsonObject start{{"status", true},
                          {"credit", 1000},
                          {"win_position", 6},
                          {"history", QJsonArray{4, 2}},
                          {"history_time", QJsonArray{"13:05", "00:02"}},
                          {"history_bonus", QJsonArray{1, 2}},
                          {"max_limit", benchsupport::equalLimits(12)},
                          {"game_play", 41},
                          {"next_draw", "2024-05-01 13:08:00"},
                          {"time", 114}};
  // The win is spelt out consistently: 1000 credit plus 100 won is 1100, and sign 5 with bonus 2
  // heads the histories at 13:08, the draw time the start reply announced.
  const QString result = benchsupport::json({{"status", true},
                                             {"credit", 1100},
                                             {"winNumber", 5},
                                             {"game_play", 41},
                                             {"next_draw", "2024-05-01 13:10:00"},
                                             {"bonus", 2},
                                             {"won", 100},
                                             {"max_limit", benchsupport::equalLimits(12)},
                                             {"history", QJsonArray{5, 4, 2}},
                                             {"history_time", QJsonArray{"13:08", "13:05", "00:02"}},
                                             {"history_bonus", QJsonArray{2, 1, 2}}});
  // The coins are looked up anew at each check, so the condition holds no item from before the
  // screen changed.
  return benchsupport::enter(t, QStringLiteral("102"), games::screens::kr, start) &&
         benchsupport::runUntil(t, result, [&t] { return t.find(QStringLiteral("winCoins")).visible(); });
}

}  // namespace

int main(int argc, char** argv) { return benchsupport::runPhaseBench(argc, argv, {win, 90}); }
