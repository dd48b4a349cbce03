/*
 * Builds a QtTest program around a class without slots.
 */
#include "tests/games/double_chance/double_chance_fixture.h"

#include <QtTest>

class TestDoubleChance_draw : public QObject {
  Q_OBJECT
};

QTEST_MAIN(TestDoubleChance_draw)
#include "tst_double_chance_draw.moc"
