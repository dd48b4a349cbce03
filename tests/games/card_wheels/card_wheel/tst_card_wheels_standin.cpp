// The three card games on the real network stack against the stand-in: a whole draw period with
// a winning ticket, printed, claimed once, the second claim refused, balances the stand-in's.
#include "tests/support/live/card_wheel_visit.h"

#include <QtTest>

using testsupport::LiveTerminal;
using testsupport::StandinProcess;

class TestCardWheelsStandin : public QObject {
  Q_OBJECT
 private slots:
  void winningDrawClaimedOnce_data();
  void winningDrawClaimedOnce();
};

void TestCardWheelsStandin::winningDrawClaimedOnce_data() {
  QTest::addColumn<QString>("prefix");
  QTest::newRow("jeeto joker") << "joker";
  QTest::newRow("16 card") << "ace";
  QTest::newRow("52 card") << "card52";
}

void TestCardWheelsStandin::winningDrawClaimedOnce() {
  QFETCH(QString, prefix);
  StandinProcess standin;
  QString error;
  QVERIFY2(standin.start(&error), qPrintable(error));
  LiveTerminal t(standin);
  QVERIFY(t.signIn(QStringLiteral("demo"), QStringLiteral("demo123")));
  const QString failed = cardvisit::playWinningDraw(t, prefix);
  QVERIFY2(failed.isEmpty(), qPrintable(failed));
  QVERIFY(t.stage.missingNames().isEmpty());
}

QTEST_MAIN(TestCardWheelsStandin)
#include "tst_card_wheels_standin.moc"
