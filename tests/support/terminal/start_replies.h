/*
 * Builds a start reply as a JSON object: fields common to the games first, then those of the game
 * whose prefix is given. The games name and shape the same kind of data differently, so each
 * branch spells out its own keys. Tests may change the returned object before sending it.
 */
#pragma once
// Well-formed start replies of the ten timed games, as the server sends them.
#include <QJsonArray>
#include <QJsonObject>
#include <QString>

namespace testsupport {

// Gives `n` values rising by one from `v`: filled(10, 100) is 100 to 109. As no two are equal, a
// limit read from the wrong position shows up.
inline QJsonArray filled(int n, double v) {
  QJsonArray a;
  for (int i = 0; i < n; ++i) a.append(v + i);
  return a;
}

// The prefix is compared with case, so "LJ" matches and "lj" does not. An unknown prefix gets the
// common fields alone.
inline QJsonObject startReply(const QString& prefix) {
  // The credit is text while the position and game number are numbers, so a reader has to take
  // both forms.
  QJsonObject o{{"status", true},
                {"credit", "875.5"},
                {"win_position", 7},
                {"game_play", 4321},
                {"next_draw", "2026-12-27 21:05:09"}};
  const QJsonArray hist{3, 1, 4}, bonus{1, 2, 1}, times{"10:30", "10:32", "10:34"};
  if (prefix == "fortune") {
    o["fortune_time"] = 30;
    o["last_bonus"] = 2;
    o["fortune_history"] = hist;
    o["fortune_history_bonus"] = bonus;
    o["fortune_history_time"] = times;
    o["max_limit"] = filled(10, 100);
  } else if (prefix == "double") {
    o["time"] = 30;
    o["win_position"] = 37;
    o["double_history_andar"] = hist;
    o["double_history_bahar"] = bonus;
    o["double_history"] = QJsonArray{31, 12, 44};
    o["history_time"] = times;
    o["history_bonus"] = bonus;
    // The three limit lists cover 10 to 19, 20 to 29 and 30 to 129, so a value also tells which
    // list it came from.
    o["andar_limit"] = filled(10, 10);
    o["bahar_limit"] = filled(10, 20);
    o["double_limit"] = filled(100, 30);
  } else if (prefix == "joker") {
    o["time"] = 30;
    // Here each draw is one object with its number, time and bonus, where the other games send
    // parallel arrays.
    o["history"] = QJsonArray{QJsonObject{{"win_no", 11}, {"draw_time", "10:30"}, {"bonus", 1}},
                              QJsonObject{{"win_no", 23}, {"draw_time", "10:32"}, {"bonus", 2}}};
    o["max_limit"] = filled(19, 100);
  } else if (prefix == "ace" || prefix == "kr" || prefix == "hrs") {
    o["time"] = 30;
    o["history"] = hist;
    o["history_bonus"] = bonus;
    o["history_time"] = times;
    // Sixteen limits, 100 to 115, for "ace"; twelve, 100 to 111, for the other two.
    o["max_limit"] = filled(prefix == "ace" ? 16 : 12, 100);
  } else if (prefix == "card52") {
    o["time"] = 30;
    o["history"] = hist;
    o["times"] = times;
    o["history_bonus"] = bonus;
    o["max_limit"] = filled(52, 100);
  } else if (prefix == "LJ") {
    o["time"] = 30;
    o["history"] = hist;
    o["fortune_history_time"] = times;
    o["fortune_history_bonus"] = bonus;
    o["max_limit"] = filled(12, 100);
  } else if (prefix == "pingpong") {
    o["fortune_time"] = 30;
    o["fortune_history"] = hist;
    o["bonus_history"] = bonus;
    o["time_history"] = times;
    o["max_limit"] = filled(12, 100);
  } else if (prefix == "ab") {
    // This reply carries no winning position, so the common one is taken out again.
    o.remove("win_position");
    o["ab_time"] = 30;
    o["game_time"] = 90;
    o["history_cards"] = QJsonArray{"AH", "7S"};
    o["history_sides"] = QJsonArray{"A", "B"};
    o["time_history"] = times;
    o["history_bonus"] = bonus;
  }
  return o;
}

}  // namespace testsupport
