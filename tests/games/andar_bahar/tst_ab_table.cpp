// The shared table rules: rank matches across suits, the count-up's frames, what a house card
// pays across the board.
#include "games/andar_bahar/andar_bahar/andar_bahar_table.h"
#include "games/andar_bahar/cards.h"
#include "games/andar_bahar/count_up.h"

#include <QtTest>

using namespace games;

// Checks the table's pure rules against expected values worked out by hand: card numbering, the
// frames of a win's count-up, and the payout of a house card. Cards run from 1 to 52 in four suits
// of 13, which the rank, name and payout tables all rely on. Qt Test calls each test once per row
// of the _data function beside it. The rules take their input as arguments or from a fresh
// WinCountUp, so rows do not affect one another.
class TestAbTable : public QObject {
  Q_OBJECT
 private slots:
  void rankMatch_data();
  void rankMatch();
  void cardNames_data();
  void cardNames();
  void countUp_data();
  void countUp();
  void housePays_data();
  void housePays();
};

void TestAbTable::rankMatch_data() {
  QTest::addColumn<int>("house");
  QTest::addColumn<QList<int>>("matching");
  QTest::newRow("ace of hearts") << 1 << QList<int>{1, 14, 27, 40};
  QTest::newRow("king of hearts") << 13 << QList<int>{13, 26, 39, 52};
  QTest::newRow("king of clubs") << 52 << QList<int>{13, 26, 39, 52};
  // (33 - 1) % 13 = 6, and 6, 19 and 45 leave the same remainder, hence cards 7, 20, 33 and 46.
  QTest::newRow("seven of spades") << 33 << QList<int>{7, 20, 33, 46};
  QTest::newRow("queen of the Dice suit") << 25 << QList<int>{12, 25, 38, 51};
}

void TestAbTable::rankMatch() {
  QFETCH(int, house);
  QFETCH(QList<int>, matching);
  QList<int> got;
  // Trying the whole deck catches a false match as well as a missing one.
  for (int c = 1; c <= kDeckSize; ++c)
    if (ranksMatch(c, house)) got << c;
  QCOMPARE(got, matching);
}

void TestAbTable::cardNames_data() {
  QTest::addColumn<int>("card");
  QTest::addColumn<QString>("rank");
  QTest::addColumn<QString>("suit");
  QTest::addColumn<bool>("red");
  QTest::newRow("1") << 1 << "A"
                     << "Hearts" << true;
  QTest::newRow("14") << 14 << "A"
                      << "Dice" << true;
  QTest::newRow("26") << 26 << "K"
                      << "Dice" << true;
  // 37 - 1 = 36 = 2 x 13 + 10: the third suit and its eleventh rank, the jack.
  QTest::newRow("37") << 37 << "J"
                      << "Spades" << false;
  QTest::newRow("40") << 40 << "A"
                      << "Clubs" << false;
  QTest::newRow("52") << 52 << "K"
                      << "Clubs" << false;
}

void TestAbTable::cardNames() {
  QFETCH(int, card);
  QFETCH(QString, rank);
  QFETCH(QString, suit);
  QFETCH(bool, red);
  QCOMPARE(rankName(cardRank(card)), rank);
  QCOMPARE(suitName(cardSuit(card)), suit);
  QCOMPARE(isRedCard(card), red);
  QVERIFY(isCard(card));
  // isCard also judges numbers that are not whole, so a fraction and NaN must be refused like 0
  // and 53.
  QVERIFY(!isCard(0) && !isCard(53) && !isCard(7.5) && !isCard(qQNaN()));
}

void TestAbTable::countUp_data() {
  QTest::addColumn<double>("win");
  QTest::addColumn<QStringList>("shown");
  QStringList ten;
  for (int i = 1; i <= 10; ++i) ten << QString::number(i) + QStringLiteral(".00");
  QTest::newRow("10") << 10.0 << ten;
  QStringList frac;
  // 24 frames from 1.50 to 24.50, then the win itself: 25 in all.
  for (int i = 0; i < 24; ++i) frac << QString::number(1.5 + i, 'f', 2);
  frac << QStringLiteral("25.50");
  QTest::newRow("25.5") << 25.5 << frac;
  QStringList hundred;
  // A larger win starts late, at 76, so that steps of one still end on 100 within 25 frames.
  for (int i = 76; i <= 100; ++i) hundred << QString::number(i) + QStringLiteral(".00");
  QTest::newRow("100") << 100.0 << hundred;
  QTest::newRow("0.5") << 0.5 << QStringList{QStringLiteral("0.50")};
}

void TestAbTable::countUp() {
  QFETCH(double, win);
  QFETCH(QStringList, shown);
  WinCountUp c;
  c.start(win);
  QStringList got;
  bool more = true;
  // The bound of 100 ends a count that would never finish. The text is read after the step, so the
  // last frame, for which step returns false, is collected too.
  while (more && got.size() < 100) {
    more = c.step();
    got << c.text();
  }
  QCOMPARE(got, shown);
  QVERIFY(got.size() <= 25);
}

void TestAbTable::housePays_data() {
  QTest::addColumn<int>("card");
  QTest::addColumn<double>("win");
  // 10 on "A", 5 on "Red", 20 on Andar: the sides take no part.
  QTest::newRow("ace of hearts") << 1 << 129.75;
  QTest::newRow("ace of the Dice suit") << 14 << 129.75;
  QTest::newRow("another heart") << 5 << 9.75;
  QTest::newRow("a Dice king") << 26 << 9.75;
  // A black ace wins on "A" alone: 10 x 12 = 120. A red ace adds 5 x 1.95 = 9.75 for "Red", giving
  // 129.75.
  QTest::newRow("ace of spades") << 27 << 120.0;
  QTest::newRow("ace of clubs") << 40 << 120.0;
  QTest::newRow("a club") << 45 << 0.0;
}

void TestAbTable::housePays() {
  QFETCH(int, card);
  QFETCH(double, win);
  QList<double> stakes(kAbPositions, 0);
  stakes[0] = 10;
  stakes[20] = 5;
  stakes[kAbAndar] = 20;
  QCOMPARE(ab_winCheck_fn(stakes, card), win);
  // Each side position names its row.
  QCOMPARE(ab_positions().size(), kAbPositions);
  QCOMPARE(ab_positions()[kAbAndar].limit, 60000.0);
  QCOMPARE(ab_positions()[14].ticketName, QStringLiteral("Perfect"));
}

// The rules need no application object, so none is created.
QTEST_APPLESS_MAIN(TestAbTable)
#include "tst_ab_table.moc"
