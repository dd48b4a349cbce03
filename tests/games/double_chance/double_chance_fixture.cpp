/*
 * Enters Double Chance on a test terminal and builds the server replies its tests answer with. An
 * Entry becomes a start reply, which enter hands to the game before showing the screen;
 * resultObject and acceptedObject then make the replies for a draw and a ticket. Both stay JSON
 * objects so a test can alter a field before turning them into text. The remaining helpers send
 * pointer input by control name and read back texts and stakes.
 */
#include "tests/games/double_chance/double_chance_fixture.h"
#include "tests/support/terminal/every_game.h"

#include "shell/host/screens.h"
#include "tests/support/input/input_driver.h"

#include <QJsonDocument>

namespace testsupport::dc {

QString json(const QJsonObject& o) { return QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact)); }

QJsonArray repeated(double value, int count) {
  QJsonArray a;
  for (int i = 0; i < count; ++i) a.append(value);
  return a;
}

QJsonObject startReply(const Entry& e) {
  return {{"status", true},
          {"credit", e.credit},
          {"win_position", e.lastResult},
          {"double_history_andar", QJsonArray{7, 2, 5}},
          {"double_history_bahar", QJsonArray{3, 0, 9}},
          {"double_history", QJsonArray{37, 2, 95}},
          {"history_time", QJsonArray{"13:05", "13:02", "12:59"}},
          {"history_bonus", QJsonArray{1, 2, 1}},
          {"andar_limit", repeated(e.limit, 10)},
          {"bahar_limit", repeated(e.limit, 10)},
          {"double_limit", repeated(e.limit, 100)},
          {"game_play", 41},
          {"next_draw", "2024-05-01 13:08:00"},
          {"time", e.elapsed}};
}

bool enter(TestTerminal& t, const Entry& e) {
  const auto* entry = t.host->gameById(QStringLiteral("30"));
  if (!entry || !entry->takeStartReply(startReply(e))) return false;
  t.host->show(games::screens::doubles);
  return true;
}

games::DoubleChance& game(TestTerminal& t) { return *games::findDoubleChance(*t.host); }

// Expects a number from 0 to 99: its units digit heads the andar history and its tens digit the
// bahar one, so 42 gives 2 and 4, and 7 gives 7 and 0. The older entries repeat those of
// startReply, moved one place down.
QJsonObject resultObject(int number, double win, double credit, int bonus) {
  return {{"status", true},
          {"credit", credit},
          {"winNumber", number},
          {"game_play", 41},
          {"next_draw", "2024-05-01 13:11:00"},
          {"double_bonus", bonus},
          {"winAmount", win},
          {"andar_limit", repeated(5000, 10)},
          {"bahar_limit", repeated(5000, 10)},
          {"double_limit", repeated(5000, 100)},
          {"double_history_andar", QJsonArray{number % 10, 7, 2, 5}},
          {"double_history_bahar", QJsonArray{number / 10, 3, 0, 9}},
          {"double_history", QJsonArray{number, 37, 2, 95}},
          {"history_time", QJsonArray{"13:08", "13:05", "13:02", "12:59"}},
          {"history_bonus", QJsonArray{bonus, 1, 2, 1}}};
}

QString resultReply(int number, double win, double credit, int bonus) {
  return json(resultObject(number, win, credit, bonus));
}

QJsonObject acceptedObject(const QString& id) {
  // Filled to full length first, because the assignments by index below need entries that already
  // exist.
  QJsonArray andar = repeated(0, 10), bahar = repeated(0, 10), numbers = repeated(0, 100);
  andar[3] = 5;
  bahar[7] = 10;
  numbers[7] = 20;
  numbers[42] = 20;
  numbers[99] = 20;
  return {{"status", true},
          {"unique_id", id},
          {"andar_limit", repeated(5000, 10)},
          {"bahar_limit", repeated(5000, 10)},
          {"double_limit", repeated(5000, 100)},
          {"bet_andar", andar},
          {"bet_bahar", bahar},
          {"bet_double", numbers},
          {"draw_time", "2024-05-01 13:08:00"},
          {"bet_time", "2024-05-01 13:06:10"},
          {"total_bet", "75"}};
}

QString accepted(const QString& id) { return json(acceptedObject(id)); }

bool over(TestTerminal& t, const QString& name) { return pointer(t.stage, name, platform::Input::Over); }
bool out(TestTerminal& t, const QString& name) { return pointer(t.stage, name, platform::Input::Out); }
bool release(TestTerminal& t, const QString& name) { return pointer(t.stage, name, platform::Input::Release); }

bool hold(TestTerminal& t, const QString& name, int ms) {
  // A press that fails ends here, with no time run and no release sent.
  if (!t.press(name)) return false;
  t.advance(ms);
  return release(t, name);
}

QString text(TestTerminal& t, const QString& name) { return t.find(name).text(); }

// Reads the stake from the game's board, not from a text on the screen.
double stake(TestTerminal& t, int cell) { return game(t).board().at(cell).value; }

}  // namespace testsupport::dc
