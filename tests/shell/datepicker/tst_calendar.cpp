// The date picker on its own.
#include "shell/datepicker/calendar.h"

#include <QGraphicsOpacityEffect>
#include <QTest>

using shell::Calendar;

namespace {

// The grid has 42 day buttons, six rows of seven, and the list keeps their order.
QStringList labels(const Calendar& c) {
  QStringList out;
  for (int i = 0; i < 42; ++i) out << c.dayButton(i)->text();
  return out;
}

// Relies on the days of the shown month being the enabled ones, so the first enabled button is day
// 1. Gives -1 when none is enabled, which is no valid button index.
int firstOfMonth(const Calendar& c) {
  for (int i = 0; i < 42; ++i)
    if (c.dayButton(i)->isEnabled()) return i;
  return -1;
}

}  // namespace

class TestCalendar : public QObject {
  Q_OBJECT
 private slots:
  void layout_data();
  void layout();
  void monthLengths_data();
  void monthLengths();
  void pickingADay();
  void changingMonthOrYearClearsThePick();
  void daysOutsideTheMonthCannotBePicked();
  void daysNeedTheOwnersCall();
  void placesAndRanges();
};

// The column of day 1 follows its weekday, Sunday being 0, except that a month beginning on a
// Sunday moves down a row to button 7. The first label then counts back from the previous month's
// end: 31 days in January less 4 leading days, plus 1, gives 28 for February 2024.
void TestCalendar::layout_data() {
  QTest::addColumn<QDate>("today");
  QTest::addColumn<int>("first");     // button of day 1
  QTest::addColumn<QString>("lead");  // first button's label
  QTest::addColumn<int>("length");
  // June 2025 begins on a Sunday: the second row, after May's last seven days.
  QTest::newRow("begins on a Sunday") << QDate(2025, 6, 10) << 7 << "25" << 30;
  QTest::newRow("begins on a Saturday") << QDate(2025, 3, 1) << 6 << "23" << 31;
  QTest::newRow("begins on a Monday, after December") << QDate(2024, 1, 5) << 1 << "31" << 31;
  QTest::newRow("leap February") << QDate(2024, 2, 14) << 4 << "28" << 29;
  QTest::newRow("common February") << QDate(2026, 2, 1) << 7 << "25" << 28;
}

void TestCalendar::layout() {
  QFETCH(QDate, today);
  QFETCH(int, first);
  QFETCH(QString, lead);
  QFETCH(int, length);
  Calendar c("Arial", 13, 30, 3, 15, 15, 15, 15, 26, 15, 39, today);
  const QStringList l = labels(c);
  QCOMPARE(firstOfMonth(c), first);
  QCOMPARE(l.first(), lead);
  QCOMPARE(l.at(first), QString("1"));
  QCOMPARE(l.at(first + length - 1), QString::number(length));
  // Every button is filled: leading days ascending, the month, then 1, 2 ... of the next month.
  for (int i = 0; i < 42; ++i) QVERIFY(!l.at(i).isEmpty());
  for (int i = 1; i < first; ++i) QCOMPARE(l.at(i).toInt(), l.at(i - 1).toInt() + 1);
  // Day 1 sits at button 7 at the latest, so even 31 days end at button 37 and there is room for
  // days of the next month.
  QCOMPARE(l.at(first + length), QString("1"));
  // For June 2025 this is 42 - 7 - 30 = 5: button 37 shows 1 and button 41 shows 5.
  QCOMPARE(l.last().toInt(), 42 - first - length);
  // The picker's index counts months from 0, while QDate counts from 1.
  QCOMPARE(c.monthPickerCB->currentIndex(), today.month() - 1);
  QCOMPARE(c.yearStepper()->value(), today.year());
}

void TestCalendar::monthLengths_data() {
  QTest::addColumn<int>("year");
  QTest::addColumn<int>("month");
  QTest::addColumn<int>("days");
  QTest::newRow("2024 February") << 2024 << 2 << 29;
  QTest::newRow("2023 February") << 2023 << 2 << 28;
  QTest::newRow("2100 February, divisible by 4") << 2100 << 2 << 29;
  QTest::newRow("April") << 2023 << 4 << 30;
  QTest::newRow("December") << 2023 << 12 << 31;
}

// monthLength is static and needs no widget. It takes the month counted from 1, unlike the
// picker's index.
void TestCalendar::monthLengths() {
  QFETCH(int, year);
  QFETCH(int, month);
  QFETCH(int, days);
  QCOMPARE(Calendar::monthLength(year, month), days);
}

void TestCalendar::pickingADay() {
  Calendar c("Arial", 13, 30, 3, 15, 15, 15, 15, 26, 15, 39, QDate(2025, 3, 20));
  // Day buttons pick nothing until this call, as daysNeedTheOwnersCall checks.
  c.buttonClickfN1();
  // Four buttons after day 1 is day 5, which is written with two digits for day and month:
  // 05/03/2025.
  const int fifth = firstOfMonth(c) + 4;
  QTest::mouseClick(c.dayButton(fifth), Qt::LeftButton);
  QCOMPARE(c.dateArray, QStringList{"05/03/2025"});
  QVERIFY(c.emphasised(fifth));
  QTest::mouseClick(c.dayButton(fifth + 10), Qt::LeftButton);
  // A new pick replaces the earlier one, so the list still has one entry and the emphasis moves
  // along with it.
  QCOMPARE(c.dateArray, QStringList{"15/03/2025"});
  QVERIFY(!c.emphasised(fifth));
  QVERIFY(c.emphasised(fifth + 10));
}

void TestCalendar::changingMonthOrYearClearsThePick() {
  Calendar c("Arial", 13, 30, 3, 15, 15, 15, 15, 26, 15, 39, QDate(2025, 3, 20));
  c.buttonClickfN1();
  QTest::mouseClick(c.dayButton(firstOfMonth(c)), Qt::LeftButton);
  c.monthPickerCB->setCurrentIndex(5);  // June 2025
  QVERIFY(c.dateArray.isEmpty());
  for (int i = 0; i < 42; ++i) QVERIFY(!c.emphasised(i));
  QCOMPARE(firstOfMonth(c), 7);
  // June begins at button 7, so 29 buttons further is day 30, the last one that can be picked.
  QTest::mouseClick(c.dayButton(7 + 29), Qt::LeftButton);
  QCOMPARE(c.dateArray, QStringList{"30/06/2025"});
  c.yearStepper()->setValue(2024);  // June 2024 begins on a Saturday
  QVERIFY(c.dateArray.isEmpty());
  QCOMPARE(firstOfMonth(c), 6);
  QCOMPARE(c.shownMonth(), QDate(2024, 6, 1));
}

void TestCalendar::daysOutsideTheMonthCannotBePicked() {
  // In June 2025 button 0 shows 25 May and button 41 shows 5 July.
  Calendar c("Arial", 13, 30, 3, 15, 15, 15, 15, 26, 15, 39, QDate(2025, 6, 1));
  c.buttonClickfN1();
  auto* leading = c.dayButton(0);
  auto* trailing = c.dayButton(41);
  QVERIFY(!leading->isEnabled());
  QVERIFY(!trailing->isEnabled());
  // The cast is unchecked, so the button must carry an opacity effect. Half opacity is what sets
  // the neighbouring months' days apart.
  QCOMPARE(static_cast<QGraphicsOpacityEffect*>(leading->graphicsEffect())->opacity(), 0.5);
  QTest::mouseClick(leading, Qt::LeftButton);
  // Calls the handler directly, past the disabled button, so the handler itself has to refuse days
  // outside the month.
  c.buttonClickfN(trailing);
  QVERIFY(c.dateArray.isEmpty());
}

void TestCalendar::daysNeedTheOwnersCall() {
  Calendar c("Arial", 13, 30, 3, 15, 15, 15, 15, 26, 15, 39, QDate(2025, 3, 20));
  // Button 10 is 5 March here, an enabled day, so what stops the pick is the missing call and not
  // the date.
  QTest::mouseClick(c.dayButton(10), Qt::LeftButton);
  QVERIFY(c.dateArray.isEmpty());
  c.buttonClickfN1();
  c.buttonClickfN1();  // twice is once
  QTest::mouseClick(c.dayButton(10), Qt::LeftButton);
  QCOMPARE(c.dateArray.size(), 1);
  // The press alone picks, before the button is let go.
  c.dateArray.clear();
  QTest::mousePress(c.dayButton(11), Qt::LeftButton);
  QCOMPARE(c.dateArray.size(), 1);
  QVERIFY(c.emphasised(11));
  // Lets the button go again so that the widget is not destroyed with the mouse still held.
  QTest::mouseRelease(c.dayButton(11), Qt::LeftButton);
}

void TestCalendar::placesAndRanges() {
  // The numbers differ from one another so that a mixed-up argument shows in the checks below.
  // They give, after the font: point size 15, cell step 40, gap 4, grid corner (20, 25), month
  // picker offset (10, 12) and year stepper offset (30, 14).
  Calendar c("DejaVu Sans", 15, 40, 4, 20, 25, 10, 12, 30, 14, 5, QDate(2025, 3, 20));
  // Button 9 is row 1, column 2, as 9 = 1 * 7 + 2. That puts it at (100, 65), and the gap of 4
  // leaves 36 of the 40 as its side.
  QCOMPARE(c.dayButton(9)->geometry(), QRect(20 + 40 * 2, 25 + 40 * 1, 36, 36));
  QCOMPARE(c.dayButton(9)->font().pointSize(), 15);
  QCOMPARE(c.weekdayLabels().size(), 7);
  QCOMPARE(c.weekdayLabels().first()->text(), QString("Sun"));
  // Weekday labels are two points smaller than the days, 15 - 2, and start 15 pixels above the
  // grid's top.
  QCOMPARE(c.weekdayLabels().first()->font().pointSize(), 13);
  QCOMPARE(c.weekdayLabels().first()->geometry().top(), 25 - 15);
  QCOMPARE(c.monthPickerCB->count(), 12);
  QCOMPARE(c.monthPickerCB->itemText(11), QString("December"));
  QCOMPARE(c.monthPickerCB->itemData(11).toInt(), 11);
  // Six rows of 40 end at 240, and the offset of 12 is added to that; the grid's own top of 25
  // does not count.
  QCOMPARE(c.monthPickerCB->pos(), QPoint(10, 6 * 40 + 12));
  // The stepper's x follows the picker's actual width, so it moves when the font or the month
  // names make the picker wider.
  QCOMPARE(c.yearStepper()->pos(), QPoint(c.monthPickerCB->width() + 30, 6 * 40 + 14));
  QCOMPARE(c.yearStepper()->minimum(), 2020);
  QCOMPARE(c.yearStepper()->maximum(), 2030);
}

QTEST_MAIN(TestCalendar)
#include "tst_calendar.moc"
