// The Classic table's deal: where the house card's rank comes decides the round and the side.
#include "tools/standin/classic_deck.h"

#include <QRandomGenerator>
#include <QSet>
#include <QTest>

using standin::ClassicDeck;
using Side = ClassicDeck::Side;

// Lets the `side` column travel through a QVariant.
Q_DECLARE_METATYPE(ClassicDeck::Side)

class TestClassicDeck : public QObject {
  Q_OBJECT

 private slots:
  void deals_data();
  void deals();
  void shuffledDecksAlwaysReachAMatch();
};

// Cards 13 apart share a rank: house card 1 is matched by 14, 27 and 40, and house card 26 by 13,
// 39 and 52. Each row places the first match at one position and gives the deal expected from it.
void TestClassicDeck::deals_data() {
  QTest::addColumn<int>("home");
  QTest::addColumn<QList<int>>("cards");
  QTest::addColumn<int>("winRound");
  QTest::addColumn<Side>("side");
  QTest::addColumn<QList<int>>("round1");
  QTest::addColumn<QList<int>>("round2");

  // Round 1 deals Bahar, Andar, Bahar, Andar, Bahar; round 2 starts again from Bahar.
  QTest::newRow("first card") << 1 << QList<int>{40, 2} << 1 << Side::Bahar << QList<int>{40} << QList<int>{};
  QTest::newRow("second card") << 1 << QList<int>{2, 27} << 1 << Side::Andar << QList<int>{2, 27} << QList<int>{};
  QTest::newRow("fifth card") << 26 << QList<int>{1, 2, 3, 4, 13} << 1 << Side::Bahar << QList<int>{1, 2, 3, 4, 13}
                              << QList<int>{};
  QTest::newRow("sixth card") << 26 << QList<int>{1, 2, 3, 4, 5, 52} << 2 << Side::Bahar << QList<int>{1, 2, 3, 4, 5}
                              << QList<int>{52};
  QTest::newRow("seventh card") << 26 << QList<int>{1, 2, 3, 4, 5, 6, 39} << 2 << Side::Andar
                                << QList<int>{1, 2, 3, 4, 5} << QList<int>{6, 39};
  // House card 14 is matched by 1, the third card, so 4 and 5 appear in neither round.
  QTest::newRow("cards past the match are dropped")
      << 14 << QList<int>{2, 3, 1, 4, 5} << 1 << Side::Bahar << QList<int>{2, 3, 1} << QList<int>{};
}

void TestClassicDeck::deals() {
  QFETCH(int, home);
  QFETCH(QList<int>, cards);
  QFETCH(int, winRound);
  QFETCH(Side, side);
  QFETCH(QList<int>, round1);
  QFETCH(QList<int>, round2);
  QString error;
  const std::optional<ClassicDeck> deck = ClassicDeck::from(home, cards, &error);
  QVERIFY2(deck, qPrintable(error));
  QCOMPARE(deck->winRound(), winRound);
  QCOMPARE(deck->winningSide(), side);
  QCOMPARE(deck->dealOf(1), round1);
  QCOMPARE(deck->dealOf(2), round2);
  // What lies on the table when round 2 opens is the whole deal of round 1.
  QCOMPARE(deck->dealtBefore(2), round1);
}

void TestClassicDeck::shuffledDecksAlwaysReachAMatch() {
  // The fixed seed makes a failing deck come up again on the next run.
  QRandomGenerator random(99);
  for (int i = 0; i < 500; ++i) {
    const ClassicDeck deck = ClassicDeck::shuffled(random);
    const QList<int> dealt = deck.dealOf(1) + deck.dealOf(2);
    // A deal stops at the match, so the last card dealt must be the one with the house card's
    // rank.
    QVERIFY(ClassicDeck::matches(dealt.last(), deck.homeCard()));
    // Cards beyond round 1's share exist exactly when the match falls in round 2.
    QCOMPARE(dealt.size() > ClassicDeck::kRoundOneCards, deck.winRound() == 2);
    QSet<int> distinct(dealt.begin(), dealt.end());
    QCOMPARE(distinct.size(), dealt.size());
    // The house card comes from the same pack and cannot be dealt again.
    QVERIFY(!distinct.contains(deck.homeCard()));
  }
}

QTEST_GUILESS_MAIN(TestClassicDeck)
#include "tst_classic_deck.moc"
