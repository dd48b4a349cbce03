// Horse Race's busiest phase: the race, twelve horses on their legs over the streaming rails
// with the leader board sorting the field.
#include "bench/support/phase_bench.h"
#include "games/twelve_boards/horse_race/horse_race_definition.h"
#include "shell/host/screens.h"

#include <QJsonArray>

namespace {

// Builds a full race for twelve horses, enters the game with it and hands the set-up to the shared
// phase runner. The generated legs and their durations travel in the result, not in the start
// reply, so the race can run only once that result is in.
QJsonArray twelve(double each) {
  QJsonArray a;
  for (int i = 0; i < 12; ++i) a.append(each);
  return a;
}

bool race(testsupport::TestTerminal& t) {
  QJsonArray pos, times;
  for (int h = 0; h < 12; ++h) {
    QJsonArray legs;
    // The offset changes sign with each leg and between neighbouring horses, so places are
    // exchanged on the way. Horse 0 gets 190, 220, 410, 440, 630 and horse 11 starts 187, 223,
    // overtaking it on the second leg. Offsets stay within 40 of the base, so a leg gains at least
    // 110 - 80 = 30 and no horse runs backwards.
    for (int l = 0; l < 5; ++l) legs.append(150 + l * 110 + ((h + l) % 2 ? 1 : -1) * (h * 7 - 40));
    pos.append(legs);
    // One duration for each of the five legs; both inner arrays must keep the same length.
    times.append(QJsonArray{4, 4, 4, 4, 3});
  }
  const QJsonObject start{{"status", true},
                          {"credit", 1000},
                          {"win_position", 4},
                          {"history", QJsonArray{4, 11}},
                          {"history_time", QJsonArray{"13:05", "13:03"}},
                          {"history_bonus", QJsonArray{1, 1}},
                          {"max_limit", twelve(5000)},
                          {"game_play", 7},
                          {"next_draw", "2024-05-01 13:08:00"},
                          {"time", 114}};
  // Nothing is won here, so the credit stays at 1000 and the phase is the race alone.
  const QString result = benchsupport::json({{"status", true},
                                             {"credit", 1000},
                                             {"winNumber", 7},
                                             {"next_draw", "2024-05-01 13:10:00"},
                                             {"won", 0},
                                             {"bonus", 1},
                                             {"history", QJsonArray{7, 4, 11}},
                                             {"history_bonus", QJsonArray{1, 1, 1}},
                                             {"history_time", QJsonArray{"13:08", "13:06", "13:04"}},
                                             {"max_limit", twelve(5000)},
                                             {"pos", pos},
                                             {"times", times}});
  // Leaving for the lobby first makes this a fresh entry even if the race screen was still up.
  t.host->show(shell::screens::lobby);
  return benchsupport::enter(t, QStringLiteral("69"), games::screens::hrs, start) &&
         benchsupport::runUntil(t, result, [&t] { return t.find(QStringLiteral("movingBaground")).playing(); });
}

}  // namespace

int main(int argc, char** argv) { return benchsupport::runPhaseBench(argc, argv, {race, 90}); }
