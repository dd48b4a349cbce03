#pragma once
// The three card games on the test terminal: start replies, result and ticket replies shaped
// as each game's server sends them, and a way in.
#include "games/card_wheels/card_wheel/card_wheel.h"
#include "tests/support/terminal/test_terminal.h"

#include <QJsonArray>
#include <QJsonObject>

namespace cardtest {

using games::CardWheelTable;
using testsupport::TestTerminal;

// The rows every table-driven case runs over.
QList<const CardWheelTable*> allGames();
QString json(const QJsonObject& o);
// Each game's launcher identity, as the lobby knows it.
QString screenOf(const CardWheelTable& t);
QString gameIdOf(const CardWheelTable& t);
int periodOf(const CardWheelTable& t);
// The server's code of the card in `slot`.
int codeOf(const CardWheelTable& t, int slot);
QJsonArray limits(const CardWheelTable& t, double each);
QJsonObject startReply(const CardWheelTable& t, int elapsed, double credit = 1000, double limit = 5000,
                       int lastSlot = 0);
// Enters the game as its launcher does; false when the start reply is refused.
bool enter(TestTerminal& term, const CardWheelTable& t, const QJsonObject& reply);
bool enter(TestTerminal& term, const CardWheelTable& t, int elapsed, double credit = 1000, double limit = 5000,
           int lastSlot = 0);
QString resultReply(const CardWheelTable& t, int slot, double win, double credit, double multiplier = 1);
QString accepted(const CardWheelTable& t, const QString& id, const QJsonArray& details);
// The game object behind a table (from the screen's set-up): reached through the terminal.
QString cellName(const CardWheelTable& t, int slot);
// Runs the displayed frames of a whole spin and a little beyond.
void runSpin(TestTerminal& term);

}  // namespace cardtest
