/*
 * Checks the small text and number helpers that tickets are built from, by comparing their results
 * with literal values. Qt runs each function ending in _data first to fill a table, then runs the
 * slot of the same name once per row. QFETCH finds a column by its name and type, so both must
 * match the addColumn call. The helpers need no event loop, hence the main without an application
 * at the end.
 */
#include "shell/state/terminal_state.h"
#include "shell/ticket/number_text.h"
#include "shell/ticket/padding.h"
#include "shell/ticket/tally.h"
#include "shell/ticket/time_text.h"

#include <QJsonValue>
#include <QTest>

#include <limits>

using namespace shell;

// Several slots bear the name of the helper they test and hide it inside the class. Those calls
// are therefore written with shell:: in spite of the using directive; without it they would name
// the slot itself.
class TestTicketHelpers : public QObject {
  Q_OBJECT
 private slots:
  void padRight_data();
  void padRight();
  void padLeft_data();
  void padLeft();
  void formatRowIsAlwaysThirtyAndALineFeed_data();
  void formatRowIsAlwaysThirtyAndALineFeed();
  void headingRowColumns();
  void toRoman_data();
  void toRoman();
  void amPm_data();
  void amPm();
  void convertToAmPm_data();
  void convertToAmPm();
  void numberText_data();
  void numberText();
  void readNumber_data();
  void readNumber();
  void clampWhole_data();
  void clampWhole();
};

void TestTicketHelpers::padRight_data() {
  QTest::addColumn<QString>("str");
  QTest::addColumn<int>("width");
  QTest::addColumn<QString>("expected");
  // A null string counts as empty and gives a field of blanks, so a missing label keeps its
  // column.
  QTest::newRow("absent") << QString() << 5 << "     ";
  QTest::newRow("exact") << "queen" << 5 << "queen";
  QTest::newRow("short") << "=*" << 5 << "=*   ";
  // A label is cut to its width, unlike an amount in padLeft: losing letters is accepted, losing
  // digits is not.
  QTest::newRow("seven cut to first five") << "abcdefg" << 5 << "abcde";
  // Widths are UTF-16 units: a symbol outside the basic plane takes two.
  QTest::newRow("surrogate pair counts two")
      << QString::fromUtf8("\xF0\x9F\x82\xA1") << 3 << QString::fromUtf8("\xF0\x9F\x82\xA1") + " ";
}

void TestTicketHelpers::padRight() {
  QFETCH(QString, str);
  QFETCH(int, width);
  QFETCH(QString, expected);
  QCOMPARE(shell::padRight(str, width), expected);
}

void TestTicketHelpers::padLeft_data() {
  QTest::addColumn<QString>("str");
  QTest::addColumn<int>("width");
  QTest::addColumn<QString>("expected");
  QTest::newRow("absent") << QString() << 6 << "      ";
  // Blanks go in front, so amounts of different length end in the same column.
  QTest::newRow("short") << "12.5" << 6 << "  12.5";
  QTest::newRow("exact") << "100000" << 6 << "100000";
  // Mended: an amount is never cut, the row grows instead.
  QTest::newRow("seven digits kept whole") << "1234567" << 6 << "1234567";
}

void TestTicketHelpers::padLeft() {
  QFETCH(QString, str);
  QFETCH(int, width);
  QFETCH(QString, expected);
  QCOMPARE(shell::padLeft(str, width), expected);
}

void TestTicketHelpers::formatRowIsAlwaysThirtyAndALineFeed_data() {
  QTest::addColumn<QStringList>("args");
  QTest::addColumn<QString>("expected");
  // The layout is label 5, amount 6, gap 8, label 5, amount 6, which makes 30, then the line feed.
  // The second label thus starts at index 19.
  QTest::newRow("two pairs") << QStringList{"=*", "10", "/", "2.5"} << "=*       10        /       2.5\n";
  QTest::newRow("left only") << QStringList{"*", "100"} << "*       100                   \n";
  QTest::newRow("long labels cut") << QStringList{"LONGLABEL", "1", "XXXXXXX", "2"}
                                   << "LONGL     1        XXXXX     2\n";
  // A missing label does not suppress its amount; skipping unwanted stakes is left to the caller.
  QTest::newRow("no label prints blanks") << QStringList{QString(), "5"} << "          5                   \n";
}

void TestTicketHelpers::formatRowIsAlwaysThirtyAndALineFeed() {
  QFETCH(QStringList, args);
  QFETCH(QString, expected);
  while (args.size() < 4) args << QString();
  // Rows that give one pair are filled up with null strings first, so the right half comes out as
  // blanks and the row keeps its length.
  const QString row = formatRow(args[0], args[1], args[2], args[3]);
  QCOMPARE(row, expected);
  QCOMPARE(row.size(), 31);
}

// The heading goes through the same formatter as the stakes, so its letters stand over their
// columns: each P sits at the last place of an amount, index 10 and 29.
void TestTicketHelpers::headingRowColumns() {
  const QString row = formatRow("I", "P", "I", "P");
  QCOMPARE(row.size(), 31);
  QCOMPARE(row.at(0), QChar('I'));
  QCOMPARE(row.at(10), QChar('P'));
  QCOMPARE(row.at(19), QChar('I'));
  QCOMPARE(row.at(29), QChar('P'));
  QCOMPARE(row.at(30), QChar('\n'));
  QCOMPARE(QString(row).remove(' '), QString("IPIP\n"));
  // A long amount widens its own row and no digit is lost.
  const QString wide = formatRow("*", "1234567", "/", "7654321");
  // Each seven-digit amount takes one place more than its field, so this row has 32 characters
  // before the line feed and its second label moves from index 19 to 20.
  QCOMPARE(wide, QString("*    1234567        /    7654321\n"));
}

void TestTicketHelpers::toRoman_data() {
  QTest::addColumn<int>("n");
  QTest::addColumn<QString>("label");
  const char* labels[] = {"0",     "*", "**", "***", "****", "/",     "/*", "/**", "/***",
                          "/****", "=", "=*", "=**", "=***", "=****", "=/", "=/*"};
  // The bound must stay in step with the 17 labels; a higher one would read past the array.
  for (int n = 0; n <= 16; ++n) QTest::addRow("%d", n) << n << QString(labels[n]);
  // Numbers outside 0 to 16 give an empty text. The comparison does not tell a null string from an
  // empty one.
  QTest::newRow("17 has none") << 17 << QString();
  QTest::newRow("-1 has none") << -1 << QString();
}

void TestTicketHelpers::toRoman() {
  QFETCH(int, n);
  QFETCH(QString, label);
  QCOMPARE(shell::toRoman(n, tallyLabels()), label);
}

void TestTicketHelpers::amPm_data() {
  QTest::addColumn<QString>("input");
  QTest::addColumn<QString>("expected");
  // The hour 00 stays 00 here, while convertToAMPM turns it into 12. Only hours above 12 are
  // changed, so 13 becomes 01.
  QTest::newRow("00:15") << "00:15"
                         << "00:15 AM";
  QTest::newRow("09:05") << "09:05"
                         << "09:05 AM";
  QTest::newRow("12:00") << "12:00"
                         << "12:00 PM";
  QTest::newRow("13:07") << "13:07"
                         << "01:07 PM";
  QTest::newRow("22:10") << "22:10"
                         << "10:10 PM";
  QTest::newRow("23:59") << "23:59"
                         << "11:59 PM";
  // Seconds are dropped, both when the hour is rewritten and when it is kept.
  QTest::newRow("13:07:30") << "13:07:30"
                            << "01:07 PM";
  QTest::newRow("09:05:00") << "09:05:00"
                            << "09:05 AM";
  // Unreadable input still gets a suffix: an empty or blank hour counts as morning, while letters
  // fall to PM with the text left as it is.
  QTest::newRow("empty") << ""
                         << " AM";
  QTest::newRow("blank hour") << "  :30"
                              << "  :30 AM";
  QTest::newRow("not a number") << "ab:cd"
                                << "ab:cd PM";
}

void TestTicketHelpers::amPm() {
  QFETCH(QString, input);
  QFETCH(QString, expected);
  QCOMPARE(am_pm_fun(input), expected);
}

void TestTicketHelpers::convertToAmPm_data() {
  QTest::addColumn<QString>("input");
  QTest::addColumn<QString>("expected");
  // This form has a dot, no suffix and two digits on each side, with hour 0 written as 12.
  QTest::newRow("00:05") << "00:05"
                         << "12.05";
  QTest::newRow("7:5") << "7:5"
                       << "07.05";
  QTest::newRow("12:30") << "12:30"
                         << "12.30";
  QTest::newRow("13:07") << "13:07"
                         << "01.07";
  QTest::newRow("23:59") << "23:59"
                         << "11.59";
  // Exactly two parts are accepted; three parts or none give an empty text instead of a guess.
  QTest::newRow("with seconds") << "12:30:00"
                                << "";
  QTest::newRow("empty") << ""
                         << "";
  // Blanks around a number are ignored and a fraction is cut, not rounded: 14 becomes 02 and 7.9
  // becomes 07.
  QTest::newRow("blanks and fraction") << " 14 :7.9"
                                       << "02.07";
  // Both parts read as 0, and hour 0 is then written as 12.
  QTest::newRow("not numbers read as 0") << "x:y"
                                         << "12.00";
  QTest::newRow("numbers beyond whole points read as 0") << "1e300:1e19"
                                                         << "12.00";
}

void TestTicketHelpers::convertToAmPm() {
  QFETCH(QString, input);
  QFETCH(QString, expected);
  QCOMPARE(convertToAMPM(input), expected);
}

void TestTicketHelpers::numberText_data() {
  QTest::addColumn<double>("value");
  QTest::addColumn<QString>("expected");
  QTest::newRow("integer") << 100.0 << "100";
  QTest::newRow("fraction") << 12.5 << "12.5";
  // The default format of QString::number would turn to an exponent here and keep six digits,
  // which would also spoil the long fraction below.
  QTest::newRow("million has no exponent") << 1e6 << "1000000";
  QTest::newRow("tenth") << 0.1 << "0.1";
  // The sign of a negative zero is dropped, so no ticket shows -0.
  QTest::newRow("negative zero") << -0.0 << "0";
  QTest::newRow("negative") << -7.25 << "-7.25";
  QTest::newRow("random-like") << 0.8414709848078965 << "0.8414709848078965";
}

void TestTicketHelpers::numberText() {
  QFETCH(double, value);
  QFETCH(QString, expected);
  QCOMPARE(shell::numberText(value), expected);
}

void TestTicketHelpers::readNumber_data() {
  QTest::addColumn<QJsonValue>("value");
  QTest::addColumn<bool>("readable");
  QTest::addColumn<double>("expected");
  QTest::newRow("number") << QJsonValue(12.5) << true << 12.5;
  QTest::newRow("text holding a number") << QJsonValue("250") << true << 250.0;
  QTest::newRow("padded text") << QJsonValue(" 7 ") << true << 7.0;
  QTest::newRow("empty text") << QJsonValue("") << false << 0.0;
  QTest::newRow("words") << QJsonValue("ten") << false << 0.0;
  // Qt's own text-to-double conversion accepts inf and nan, so the reader has to refuse them
  // itself.
  QTest::newRow("inf") << QJsonValue("inf") << false << 0.0;
  QTest::newRow("nan") << QJsonValue("nan") << false << 0.0;
  QTest::newRow("-infinity") << QJsonValue("-infinity") << false << 0.0;
  // true is not taken as 1, nor null as 0.
  QTest::newRow("true") << QJsonValue(true) << false << 0.0;
  QTest::newRow("null") << QJsonValue() << false << 0.0;
  // Up to 2^53 a double holds every whole number exactly. The refused neighbour ends in 994
  // because 993 has no double of its own.
  QTest::newRow("2^53 is still whole points") << QJsonValue(9007199254740992.0) << true << 9007199254740992.0;
  QTest::newRow("-2^53") << QJsonValue(-9007199254740992.0) << true << -9007199254740992.0;
  QTest::newRow("beyond 2^53") << QJsonValue(9007199254740994.0) << false << 0.0;
  QTest::newRow("below -2^53") << QJsonValue(-9007199254740994.0) << false << 0.0;
  QTest::newRow("1e300") << QJsonValue(1e300) << false << 0.0;
  QTest::newRow("1e300 as text") << QJsonValue("1e300") << false << 0.0;
  QTest::newRow("INT_MIN") << QJsonValue(-2147483648.0) << true << -2147483648.0;
}

void TestTicketHelpers::readNumber() {
  QFETCH(QJsonValue, value);
  QFETCH(bool, readable);
  QFETCH(double, expected);
  const auto n = shell::readNumber(value);
  QCOMPARE(n.has_value(), readable);
  // For a refused value the expected column is a mere filler; reading the empty optional would be
  // undefined.
  if (readable) QCOMPARE(*n, expected);
}

void TestTicketHelpers::clampWhole_data() {
  QTest::addColumn<double>("value");
  QTest::addColumn<int>("expected");
  QTest::newRow("inside") << 7.0 << 7;
  QTest::newRow("fraction cut") << 7.9 << 7;
  // Cut toward zero, -0.5 is already inside the range; rounding down would give -1 first.
  QTest::newRow("negative fraction cut toward zero") << -0.5 << 0;
  QTest::newRow("low end") << 0.0 << 0;
  QTest::newRow("high end") << 180.0 << 180;
  QTest::newRow("above") << 181.0 << 180;
  QTest::newRow("below") << -1.0 << 0;
  QTest::newRow("INT_MIN") << -2147483648.0 << 0;
  // Converting a double beyond int's range is undefined in C++, so the limits must be applied
  // before the conversion.
  QTest::newRow("beyond int") << 1e15 << 180;
  QTest::newRow("2^53") << 9007199254740992.0 << 180;
  QTest::newRow("1e300") << 1e300 << 180;
  QTest::newRow("-1e300") << -1e300 << 0;
  QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << 180;
  // NaN compares false with everything, so plain limit checks would let it through; it has to end
  // at the low limit.
  QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN() << 0;
}

void TestTicketHelpers::clampWhole() {
  QFETCH(double, value);
  QFETCH(int, expected);
  QCOMPARE(shell::clampWhole(value, 0, 180), expected);
}

QTEST_APPLESS_MAIN(TestTicketHelpers)
#include "tst_ticket_helpers.moc"
