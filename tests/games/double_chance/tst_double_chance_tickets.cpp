/*
 * Makes a QtTest program from a class declaring no slots.
 */
#include "tests/games/double_chance/double_chance_fixture.h"

#include <QtTest>

class TestDoubleChance_tickets : public QObject {
  Q_OBJECT
};

QTEST_MAIN(TestDoubleChance_tickets)
#include "tst_double_chance_tickets.moc"
