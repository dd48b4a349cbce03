/*
 * Shows one month at a time on 42 day buttons that are made once and relabelled for each month. A
 * change of the combo box or the stepper runs monthChanged or yearChanged, which drop the pick,
 * move shown_ to the first of the new month and call layOutMonth. Presses pick nothing until
 * buttonClickfN1 has connected the buttons; after that buttonClickfN marks the pressed day and
 * writes the date to dateArray.
 */
#include "shell/datepicker/calendar.h"

#include <QGraphicsOpacityEffect>

namespace shell {

namespace {
const char* const kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                               "July",    "August",   "September", "October", "November", "December"};
const char* const kWeekdays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
}  // namespace

int Calendar::monthLength(int year, int month) {
  static const int lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month == 2 && year % 4 == 0) return 29;
  // Month 1 reads entry 0 and month 12 entry 11; the month must be at least 1, or the index falls
  // before the table.
  return lengths[(month - 1) % 12];
}

Calendar::Calendar(QString fontFace, int fontSize, int cellWidth, int padding, int originX, int originY, int cbX,
                   int cbY, int nsX, int nsY, int monthsRange, QDate today, QWidget* parent)
    : QWidget(parent), fontFace_(std::move(fontFace)), fontSize_(fontSize), cellWidth_(cellWidth), padding_(padding) {
  // Cells repeat every cellWidth and the button fills all but the padding: with the defaults, 27
  // wide buttons every 30, a gap of 3.
  const int side = cellWidth - padding;
  for (int i = 0; i < 42; ++i) {
    auto* b = new QPushButton(this);
    b->setGeometry(originX + cellWidth * (i % 7), originY + cellWidth * (i / 7), side, side);
    // Each button needs an effect of its own, as Qt lets an effect serve one widget only.
    // layOutMonth casts to this type without a check, so it must stay an opacity effect.
    b->setGraphicsEffect(new QGraphicsOpacityEffect(b));
    days_ << b;
  }
  QFont labelFont;  // the platform's default sans-serif
  labelFont.setStyleHint(QFont::SansSerif);
  labelFont.setPointSize(std::max(1, fontSize - 2));
  for (int c = 0; c < 7; ++c) {
    auto* l = new QLabel(QString::fromLatin1(kWeekdays[c]), this);
    l->setFont(labelFont);
    l->setAlignment(Qt::AlignCenter);
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
    l->setGeometry(originX + cellWidth * c, originY - 15, side, 15);
    weekdays_ << l;
  }
  monthPickerCB = new QComboBox(this);
  // The item data is the month counted from 0; monthChanged adds the 1 back.
  for (int m = 0; m < 12; ++m) monthPickerCB->addItem(QString::fromLatin1(kMonths[m]), m);
  monthPickerCB->adjustSize();
  monthPickerCB->move(cbX, 6 * cellWidth + cbY);
  years_ = new QSpinBox(this);
  years_->setRange(today.year() - monthsRange, today.year() + monthsRange);
  // Measured from the combo box's width, so adjustSize must come first. With the defaults the box
  // ends at 15 + width and the stepper starts at 26 + width, 11 apart.
  years_->move(monthPickerCB->width() + nsX, 6 * cellWidth + nsY);

  shown_ = QDate(today.year(), today.month(), 1);
  monthPickerCB->setCurrentIndex(today.month() - 1);
  years_->setValue(today.year());
  layOutMonth();
  // Connected last, so that setting the first month and year above does not run the handlers.
  connect(monthPickerCB, &QComboBox::currentIndexChanged, this, &Calendar::monthChanged);
  connect(years_, &QSpinBox::valueChanged, this, &Calendar::yearChanged);
}

void Calendar::layOutMonth() {
  QFont f(fontFace_);
  f.setPointSize(fontSize_);
  // The previous layout may have dimmed other cells, so all 42 are reset before any is dimmed
  // again.
  for (auto* b : days_) {
    b->setText({});
    b->setFont(f);
    b->setEnabled(true);
    static_cast<QGraphicsOpacityEffect*>(b->graphicsEffect())->setOpacity(1);
  }
  const int year = shown_.year(), month = shown_.month();
  // A month that begins on a Sunday begins on the second row.
  const int first = shown_.dayOfWeek();  // Monday 1 ... Sunday 7
  const int length = monthLength(year, month);
  const int previousLength = month == 1 ? monthLength(year - 1, 12) : monthLength(year, month - 1);
  auto dim = [](QPushButton* b) {
    b->setEnabled(false);
    static_cast<QGraphicsOpacityEffect*>(b->graphicsEffect())->setOpacity(0.5);
  };
  // For a month starting on a Wednesday, first is 3; after a month of 30 days these cells read 28,
  // 29 and 30. At most 7 + 31 = 38 cells are used before the next month's days, so 42 always
  // suffice.
  for (int i = 0; i < first; ++i) {
    days_[i]->setText(QString::number(previousLength - first + 1 + i));
    dim(days_[i]);
  }
  for (int d = 1; d <= length; ++d) days_[first + d - 1]->setText(QString::number(d));
  for (int i = first + length, next = 1; i < 42; ++i, ++next) {
    days_[i]->setText(QString::number(next));
    dim(days_[i]);
  }
}

void Calendar::buttonClickfN1() {
  for (auto* b : days_) {
    // A day is picked as the button goes down, not when it is let go.
    disconnect(b, &QPushButton::pressed, this, nullptr);
    connect(b, &QPushButton::pressed, this, [this, b] { buttonClickfN(b); });
  }
}

void Calendar::buttonClickfN(QPushButton* button) {
  if (!button || !button->isEnabled()) return;
  for (auto* b : days_) setEmphasis(b, b == button);
  const int day = button->text().toInt();
  const int month = monthPickerCB->currentIndex() + 1;
  // Day and month are padded to two digits: 5 March 2024 gives 05/03/2024.
  const QString text = QStringLiteral("%1/%2/%3")
                           .arg(day, 2, 10, QLatin1Char('0'))
                           .arg(month, 2, 10, QLatin1Char('0'))
                           .arg(years_->value());
  if (dateArray.isEmpty())
    dateArray << text;
  else
    dateArray[0] = text;
}

// The mark sits on a cell, not on a date, so it must go before the cells get other days.
void Calendar::clearPick() {
  for (auto* b : days_) setEmphasis(b, false);
  dateArray.clear();
}

void Calendar::monthChanged(int index) {
  clearPick();
  shown_ = QDate(shown_.year(), monthPickerCB->itemData(index).toInt() + 1, 1);
  layOutMonth();
}

void Calendar::yearChanged(int year) {
  clearPick();
  shown_ = QDate(year, shown_.month(), 1);
  layOutMonth();
}

void Calendar::setEmphasis(QPushButton* b, bool on) {
  // The property is the state that emphasised() reads back; the font and style sheet merely show
  // it.
  b->setProperty("emphasis", on);
  QFont f = b->font();
  f.setBold(on);
  b->setFont(f);
  b->setStyleSheet(on ? QStringLiteral("QPushButton { background: #ffc531; color: #0b1026; }") : QString());
}

bool Calendar::emphasised(int i) const { return days_.at(i)->property("emphasis").toBool(); }

}  // namespace shell
