// Andar Bahar's busiest phase: the deal, card after card flown to the table, to the match with
// its glow and the win banner.
#include "bench/support/phase_bench.h"
#include "games/andar_bahar/andar_bahar/andar_bahar_definition.h"
#include "shell/host/screens.h"

#include <QJsonArray>

namespace {

// Enters the game with the opening state, then supplies the result and runs until the notification
// shows. Returns false if either step fails, so a run that never reached the win is not taken for
// a good one.
bool deal(testsupport::TestTerminal& t) {
  const QJsonObject start{{"status", true},
                          {"credit", 1000},
                          {"history_cards", QJsonArray{5, 13, 40, 22, 9}},
                          {"history_sides", QJsonArray{1, 2, 1, 2, 1}},
                          {"time_history", QJsonArray{"13:05", "13:03", "13:02", "13:00", "12:59"}},
                          {"history_bonus", QJsonArray{1, 1, 1, 1, 1}},
                          {"game_time", 90},
                          {"ab_time", 84},
                          {"game_play", 4812},
                          {"next_draw", "2024-05-01 13:09:00"}};
  // The reply has to agree with the opening state: credit rises from 1000 to 1120 by the winAmount
  // of 120, game_play moves on by one, and next_draw is 90 seconds later, matching game_time.
  const QString result = benchsupport::json({{"status", true},
                                             {"credit", 1120},
                                             {"next_draw", "2024-05-01 13:10:30"},
                                             {"game_play", 4813},
                                             {"history_cards", QJsonArray{40, 13, 40}},
                                             {"history_sides", QJsonArray{2, 1, 2}},
                                             {"winAmount", 120},
                                             {"winNumber", 40},
                                             {"shuffled_cards", QJsonArray{2, 3, 4, 5, 27, 1}}});
  t.host->show(shell::screens::lobby);
  // The && keeps the result from being played when entry failed. The notification is looked up
  // afresh on each check.
  return benchsupport::enter(t, QStringLiteral("94"), games::screens::ab, start) &&
         benchsupport::runUntil(t, result, [&t] { return t.find(QStringLiteral("ab_ab_notification")).visible(); });
}

}  // namespace

int main(int argc, char** argv) { return benchsupport::runPhaseBench(argc, argv, {deal, 150}); }
