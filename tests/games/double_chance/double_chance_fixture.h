#pragma once
// Double Chance on the test terminal: entry from a start reply, and the server's replies the
// tests answer with.
#include "games/number_wheels/double_chance/double_chance.h"
#include "tests/support/terminal/test_terminal.h"

#include <QJsonArray>
#include <QJsonObject>

namespace testsupport::dc {

QString json(const QJsonObject& o);
QJsonArray repeated(double value, int count);

struct Entry {
  int elapsed = 0;
  double credit = 1000;
  double limit = 5000;
  int lastResult = 37;
};
QJsonObject startReply(const Entry& e);
// The start reply taken as the launcher would, then the screen shown; false when refused.
bool enter(TestTerminal& t, const Entry& e = {});
games::DoubleChance& game(TestTerminal& t);

QJsonObject resultObject(int number, double win, double credit, int bonus = 1);
QString resultReply(int number, double win, double credit, int bonus = 1);
QJsonObject acceptedObject(const QString& id = QStringLiteral("30000042"));
QString accepted(const QString& id = QStringLiteral("30000042"));

// Pointer input on a control by name.
bool over(TestTerminal& t, const QString& name);
bool out(TestTerminal& t, const QString& name);
bool release(TestTerminal& t, const QString& name);
// A press held for `ms`, then released.
bool hold(TestTerminal& t, const QString& name, int ms);

QString text(TestTerminal& t, const QString& name);
double stake(TestTerminal& t, int cell);

}  // namespace testsupport::dc
