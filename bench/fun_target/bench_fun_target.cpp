// Fun Target's busiest phase: the win, its pop-up over the landed wheel and the coin shower.
#include "bench/support/phase_bench.h"
#include "games/number_wheels/fun_target/fun_target_definition.h"
#include "shell/host/screens.h"

#include <QJsonArray>

namespace {

// Brings a test terminal from a start reply into a winning draw and hands that set-up to the
// shared phase runner. The start reply opens the game, then the result is supplied while the
// terminal runs until the coins show. A false return means that either stage failed.
bool win(testsupport::TestTerminal& t) {
  // The three history arrays run in parallel, ten entries each, so an entry added to one needs its
  // partner in the others.
  const QJsonObject start{{"status", true},
                          {"credit", 1000},
                          {"win_position", 4},
                          {"last_bonus", 1},
                          {"fortune_history", QJsonArray{4, 2, 7, 1, 9, 0, 3, 5, 8, 6}},
                          {"fortune_history_time", QJsonArray{"13:05", "13:02", "12:59", "12:56", "12:53", "12:50",
                                                              "12:47", "12:44", "12:41", "12:38"}},
                          {"fortune_history_bonus", QJsonArray{1, 2, 1, 1, 2, 1, 1, 1, 2, 1}},
                          {"max_limit", benchsupport::equalLimits(10)},
                          {"game_play", 7},
                          {"next_draw", "2024-05-01 13:08:00"},
                          {"fortune_time", 174}};
  // The result has to agree with the start reply: credit 1000 plus winAmount 100 gives 1100, and
  // the new first history entry pairs 7 with 13:08, the draw that was pending, and with bonus 2.
  const QString result = benchsupport::json({{"status", true},
                                             {"credit", 1100},
                                             {"winNumber", 7},
                                             {"next_draw", "2024-05-01 13:11:00"},
                                             {"double_bonus", 2},
                                             {"winAmount", 100},
                                             {"max_limit", benchsupport::equalLimits(10)},
                                             {"history", QJsonArray{7, 4, 2}},
                                             {"fortune_history_time", QJsonArray{"13:08", "13:05", "00:02"}},
                                             {"fortune_history_bonus", QJsonArray{2, 1, 3}}});
  // A failed entry short-circuits, so the result is never played into a screen that did not open.
  return benchsupport::enter(t, QStringLiteral("118"), games::screens::fortune, start) &&
         benchsupport::runUntil(t, result, [&t] { return t.find(QStringLiteral("winCoins")).visible(); });
}

}  // namespace

int main(int argc, char** argv) { return benchsupport::runPhaseBench(argc, argv, {win, 90}); }
