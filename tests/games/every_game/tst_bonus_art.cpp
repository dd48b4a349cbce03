// Bonus art that stays on screen after its draw (Titli Sorat's bursts, Khelo Rashi's and Double
// Chance's coins) sits where it covers no text, no board position and no draw display.
#include "shell/host/screens.h"
#include "tests/support/terminal/every_game.h"
#include "tests/support/terminal/test_terminal.h"

#include <QtTest>

using testsupport::TestTerminal;
namespace screens = shell::screens;

namespace {

QStringList numbered(const QString& pattern, int from, int to) {
  QStringList names;
  for (int i = from; i <= to; ++i) names << pattern.arg(i);
  return names;
}

// Every text shown on the screen as it is built, each with the bounds it is drawn in.
void shownTexts(platform::Node& n, QList<platform::Node*>& out) {
  for (platform::Node* c : n.children()) {
    if (!c->isVisible()) continue;
    if (c->hasText()) out << c;
    shownTexts(*c, out);
  }
}

}  // namespace

class TestBonusArt : public QObject {
  Q_OBJECT
 private slots:
  void coversNothing_data();
  void coversNothing();
};

void TestBonusArt::coversNothing_data() {
  QTest::addColumn<QString>("screen");
  QTest::addColumn<QStringList>("art");
  QTest::addColumn<QStringList>("clear");  // besides every text: positions and displays
  QTest::newRow("Titli Sorat bursts") << games::screens::lj << numbered(QStringLiteral("LJ_bonus_animation%1"), 1, 4)
                                      << numbered(QStringLiteral("bet%1"), 0, 11);
  QTest::newRow("Khelo Rashi coins") << games::screens::kr << numbered(QStringLiteral("kr_wincoin%1"), 1, 4)
                                     << (numbered(QStringLiteral("kr_betpos%1"), 0, 11)
                                         << QStringLiteral("krwin_popup") << QStringLiteral("kr_Claim_txt"));
  QTest::newRow("Double Chance coins") << games::screens::doubles << numbered(QStringLiteral("double_wincoin%1"), 1, 4)
                                       << QStringList{QStringLiteral("doubleCenter"), QStringLiteral("doubleCenter.bonus")};
}

void TestBonusArt::coversNothing() {
  QFETCH(QString, screen);
  QFETCH(QStringList, art);
  QFETCH(QStringList, clear);
  TestTerminal t;
  t.stage.show(screen);
  QList<platform::Node*> keep;
  shownTexts(*t.stage.screenRoot(), keep);
  for (const QString& name : clear) {
    platform::Node* n = t.find(name).node();
    QVERIFY2(n, qPrintable(name));
    keep << n;
  }
  for (const QString& name : art) {
    platform::Node* a = t.find(name).node();
    QVERIFY2(a, qPrintable(name));
    // Its largest look: the art plays through all of them.
    QRectF drawn;
    for (int l = 1; l <= a->lookCount(); ++l) {
      a->gotoLook(l);
      drawn = drawn.united(a->sceneBoundingRect());
    }
    for (platform::Node* k : keep) {
      if (k->isAncestorOf(a) || a->isAncestorOf(k)) continue;
      const QRectF r = k->sceneBoundingRect();
      QVERIFY2(!drawn.intersects(r), qPrintable(QStringLiteral("%1 covers %2 at (%3, %4)")
                                                    .arg(name, k->name())
                                                    .arg(r.x())
                                                    .arg(r.y())));
    }
  }
}

QTEST_MAIN(TestBonusArt)
#include "tst_bonus_art.moc"
