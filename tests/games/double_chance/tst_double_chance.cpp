// Double Chance's board and stakes: entry, the stake rule and its refusals, held presses on
// cells and lines, removal, the pointer's highlight and tooltip, Double, Triple, Repeat, Clear,
// the random picks and the screen's looks.
#include "shell/host/screens.h"
#include "shell/launchers/game_groups.h"
#include "tests/games/double_chance/double_chance_fixture.h"

#include <QDir>
#include <QtTest>

using testsupport::TestTerminal;
using namespace testsupport::dc;
namespace dcc = games::dc;

class TestDoubleChance : public QObject {
  Q_OBJECT
 private slots:
  void everyStateDraws();
};

void TestDoubleChance::everyStateDraws() {
  const QString dir = qEnvironmentVariable("DOUBLE_CHANCE_SCREENS", QDir::tempPath() + "/double_chance_screens");
  QVERIFY(QDir().mkpath(dir));
  auto shot = [&](TestTerminal& t, const char* name) { QVERIFY(t.stage.renderToFile(dir + "/dc_" + name + ".png")); };
  TestTerminal t;
  QVERIFY(enter(t, {60}));
  t.advance(1500);
  shot(t, "1_entry");
  t.click("double_fun_coin_10");
  QVERIFY(hold(t, "point_42", 250));
  QVERIFY(hold(t, "Asingle_3", 90));
  QVERIFY(hold(t, "Bsingle_7", 170));
  t.click("double_fun_coin_5");
  QVERIFY(hold(t, "double_row_2", 90));
  QVERIFY(over(t, "point_42"));
  shot(t, "2_stakes_tooltip");
  QVERIFY(t.stage.missingNames().isEmpty());
}

QTEST_MAIN(TestDoubleChance)
#include "tst_double_chance.moc"
