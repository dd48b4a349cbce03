/*
 * Wraps a slotless test class in its own QtTest program.
 */
#include "tests/games/double_chance/double_chance_fixture.h"

#include <QtTest>

class TestDoubleChance_soak : public QObject {
  Q_OBJECT
};

QTEST_MAIN(TestDoubleChance_soak)
#include "tst_double_chance_soak.moc"
