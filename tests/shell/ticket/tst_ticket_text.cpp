/*
 * Checks whole tickets: the head lines, the heading row, then stakes in pairs or in titled
 * sections. frame() supplies fixed input and kHead the text it must give, while most expected rows
 * are built with formatRow. These tests therefore cover skipping, pairing and order, and leave
 * column widths mainly to the padding tests.
 */
#include "shell/ticket/padding.h"
#include "shell/ticket/ticket_text.h"

#include <QJsonValue>
#include <QTest>

using namespace shell;

namespace {

// The values here and the lines of kHead belong together; a change to one needs the same change in
// the other.
TicketFrame frame(const QString& code = "12C") {
  TicketFrame f;
  f.printName = "demo";
  f.gameCode = code;
  f.drawTime = "2024-05-01 13:06:00";
  f.ticketTime = "2024-05-01 13:04:12";
  f.total = 100.0;
  return f;
}

const QString kHead = QStringLiteral(
    "For Amusement Only\n"
    "demo\n"
    "GN  : 12C\n"
    "DT  : 2024-05-01 13:06:00\n"
    "TT  : 2024-05-01 13:04:12\n"
    "TP  : 100\n");

// Ends with its own line feed, so rows can be appended directly.
QString heading() { return formatRow("I", "P", "I", "P"); }

}  // namespace

class TestTicketText : public QObject {
  Q_OBJECT
 private slots:
  void stakeRows_data();
  void stakeRows();
  void frameVariants_data();
  void frameVariants();
  void sectionsPrintOnlyWhenStaked();
  void emptyTicketEndsWithHeading();
};

void TestTicketText::stakeRows_data() {
  QTest::addColumn<QList<TicketStake>>("stakes");
  QTest::addColumn<QString>("rows");
  QTest::newRow("one stake, right half blank") << QList<TicketStake>{{"*", 10}} << formatRow("*", "10");
  // Zeros, as numbers or as text, are removed before pairing. So 10 on * shares a row with 20 on
  // /, although two zeros lie between them, and = is left alone in the next row.
  QTest::newRow("zeros of both kinds skipped, pairs across them")
      << QList<TicketStake>{{"*", 10}, {"**", 0}, {"***", "0"}, {"/", 20}, {"/*", "0.0"}, {"=", 5}}
      << formatRow("*", "10", "/", "20") + formatRow("=", "5");
  // A number is written in its shortest form, but text is copied, so 7.50 keeps its last zero.
  QTest::newRow("fraction in shortest form, text as it comes")
      << QList<TicketStake>{{"1", 12.5}, {"2", "7.50"}} << formatRow("1", "12.5", "2", "7.50");
  // Skipped entries leave no gap: the third stake takes the left half of the first row.
  QTest::newRow("null and empty text print nothing")
      << QList<TicketStake>{{"1", QJsonValue()}, {"2", ""}, {"3", 1}} << formatRow("3", "1");
  // Spelt out because the row grows: 5 for the label, 7 digits and 19 blanks make 31 before the
  // line feed.
  QTest::newRow("seven-digit stake kept whole")
      << QList<TicketStake>{{"=", 1234567}} << QString("=    1234567                   \n");
}

void TestTicketText::stakeRows() {
  QFETCH(QList<TicketStake>, stakes);
  QFETCH(QString, rows);
  QCOMPARE(shell::stakeRows(stakes), rows);
  // The same rows are checked again inside a ticket, where they must follow the heading with
  // nothing between.
  QCOMPARE(ticketText(frame(), stakes), kHead + heading() + rows);
}

void TestTicketText::frameVariants_data() {
  QTest::addColumn<bool>("blankBeforeColon");
  QTest::addColumn<bool>("emptyLineAfterTotal");
  QTest::addColumn<double>("total");
  QTest::addColumn<QString>("expected");
  // The flag leaves one blank before the colon; without it there are two, as in kHead.
  QTest::newRow("fun target colons") << true << false << 12.5
                                     << QString(
                                            "For Amusement Only\ndemo\nGN : FT\nDT : 2024-05-01 13:06:00\n"
                                            "TT : 2024-05-01 13:04:12\nTP : 12.5\n");
  QTest::newRow("khelo rashi empty line") << false << true << 100.0
                                          << QString(
                                                 "For Amusement Only\ndemo\nGN  : FT\nDT  : 2024-05-01 13:06:00\n"
                                                 "TT  : 2024-05-01 13:04:12\nTP  : 100\n\n");
}

void TestTicketText::frameVariants() {
  QFETCH(bool, blankBeforeColon);
  QFETCH(bool, emptyLineAfterTotal);
  QFETCH(double, total);
  QFETCH(QString, expected);
  TicketFrame f = frame("FT");
  f.blankBeforeColon = blankBeforeColon;
  f.emptyLineAfterTotal = emptyLineAfterTotal;
  f.total = total;
  // The list type is spelt out because ticketText also takes sections, and bare braces would not
  // say which is meant.
  QCOMPARE(ticketText(f, QList<TicketStake>{}), expected + heading());
}

void TestTicketText::sectionsPrintOnlyWhenStaked() {
  // B holds nothing but zeros, so its title must vanish too. In A the stakes 5 and 10 pair up and
  // 2 stands alone; D then starts a new row, as pairing does not cross sections.
  const QList<TicketSection> sections{
      {"A", {{"0", 0}, {"1", 5}, {"2", 0}, {"3", 10}, {"4", 2}}},
      {"B", {{"0", 0}, {"1", "0"}}},
      {"D", {{"00", 1}, {"42", 3}}},
  };
  const QString expected = kHead + heading() + "\nA\n" + formatRow("1", "5", "3", "10") + formatRow("4", "2") +
                           "\nD\n" + formatRow("00", "1", "42", "3");
  QCOMPARE(ticketText(frame(), sections), expected);
}

void TestTicketText::emptyTicketEndsWithHeading() {
  const QString text = ticketText(frame(), QList<TicketStake>{{"*", 0}});
  QVERIFY(text.endsWith(heading()));
  // A ticket without a printable stake still has its head and heading, and nothing after them.
  QCOMPARE(text, kHead + heading());
}

QTEST_APPLESS_MAIN(TestTicketText)
#include "tst_ticket_text.moc"
