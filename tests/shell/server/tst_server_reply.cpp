/*
 * Pins down how numbers are read out of a server reply, as doubles and as whole numbers limited to
 * a range. Each data row is parsed and then read either through a key of the reply or, for list
 * items, through static functions that take the value itself. Readable values are compared, and
 * unreadable ones must raise ReplyError.
 */
#include "shell/server/server_reply.h"

#include <QTest>

using namespace shell;

// Numbers in a reply: every reader sees a finite double within 2^53 or the reply is unreadable,
// and a number becomes an int only after it was brought into its range.
class TestServerReply : public QObject {
  Q_OBJECT
 private slots:
  void numbers_data();
  void numbers();
  void wholes_data();
  void wholes();
  void listItemsReadTheSame();
};

void TestServerReply::numbers_data() {
  QTest::addColumn<QString>("json");
  QTest::addColumn<bool>("readable");
  QTest::addColumn<double>("expected");
  QTest::newRow("amount") << R"({"n": 1250.5})" << true << 1250.5;
  QTest::newRow("text amount") << R"({"n": "1250"})" << true << 1250.0;
  // The bound itself is still readable; the next row lies beyond it.
  QTest::newRow("2^53") << R"({"n": 9007199254740992})" << true << 9007199254740992.0;
  QTest::newRow("beyond 2^53") << R"({"n": 9007199254740993000})" << false << 0.0;
  QTest::newRow("text beyond 2^53") << R"({"n": "1e20"})" << false << 0.0;
  // The largest double is about 1.8e308, so this text has no finite value.
  QTest::newRow("text 1e400 overflows the double") << R"({"n": "1e400"})" << false << 0.0;
  QTest::newRow("missing") << R"({})" << false << 0.0;
  QTest::newRow("null") << R"({"n": null})" << false << 0.0;
  QTest::newRow("list") << R"({"n": [1]})" << false << 0.0;
}

void TestServerReply::numbers() {
  QFETCH(QString, json);
  QFETCH(bool, readable);
  QFETCH(double, expected);
  const ServerReply r = ServerReply::parse(json);
  if (readable) {
    QCOMPARE(r.number("n"), expected);
  } else {
    QVERIFY_THROWS_EXCEPTION(ReplyError, r.number("n"));
  }
}

void TestServerReply::wholes_data() {
  QTest::addColumn<QString>("json");
  QTest::addColumn<bool>("readable");
  QTest::addColumn<int>("expected");
  QTest::newRow("seconds") << R"({"n": 42})" << true << 42;
  // The fraction is cut off and not rounded: "42.9" gives 42, not 43.
  QTest::newRow("fraction") << R"({"n": "42.9"})" << true << 42;
  QTest::newRow("INT_MIN clamps, 180 - n cannot overflow") << R"({"n": -2147483648})" << true << 0;
  QTest::newRow("INT_MAX + 1 clamps") << R"({"n": 2147483648})" << true << 180;
  QTest::newRow("2^53 clamps") << R"({"n": 9007199254740992})" << true << 180;
  // Size is judged before clamping; otherwise 1e300 would pass as 180.
  QTest::newRow("beyond 2^53 is unreadable, not clamped") << R"({"n": 1e300})" << false << 0;
  QTest::newRow("a word") << R"({"n": "soon"})" << false << 0;
}

void TestServerReply::wholes() {
  QFETCH(QString, json);
  QFETCH(bool, readable);
  QFETCH(int, expected);
  const ServerReply r = ServerReply::parse(json);
  if (readable) {
    const int n = r.whole("n", 0, 180);
    QCOMPARE(n, expected);
    // Subtracting from 180 is defined only because n was clamped first: INT_MIN becomes 0 and
    // gives 180, while the raw value would overflow an int.
    QCOMPARE(180 - n, 180 - expected);
  } else {
    QVERIFY_THROWS_EXCEPTION(ReplyError, r.whole("n", 0, 180));
  }
}

void TestServerReply::listItemsReadTheSame() {
  const ServerReply r = ServerReply::parse(R"({"l": [3, "9", 1e300, -5]})");
  const QJsonArray l = r.list("l");
  QCOMPARE(ServerReply::whole(l[0], "l", 0, 9), 3);
  // Text is accepted in a list too, and 9 is the top of the range, so it stays as it is.
  QCOMPARE(ServerReply::whole(l[1], "l", 0, 9), 9);
  QVERIFY_THROWS_EXCEPTION(ReplyError, ServerReply::whole(l[2], "l", 0, 9));
  QVERIFY_THROWS_EXCEPTION(ReplyError, ServerReply::number(l[2], "l"));
  // Below the range the value is raised to the lower bound: -5 becomes 0.
  QCOMPARE(ServerReply::whole(l[3], "l", 0, 9), 0);
}

QTEST_APPLESS_MAIN(TestServerReply)
#include "tst_server_reply.moc"
