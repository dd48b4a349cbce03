#pragma once
// A self-contained date picker: a month grid of day buttons under weekday labels, a month combo
// box and a year stepper below it; the picked day as DD/MM/YYYY in dateArray.
#include <QComboBox>
#include <QDate>
#include <QLabel>
#include <QList>
#include <QPushButton>
#include <QSpinBox>
#include <QStringList>
#include <QWidget>

namespace shell {

class Calendar : public QWidget {
  Q_OBJECT
 public:
  // `today` fixes the month shown first and the stepper's range (the current date by default).
  explicit Calendar(QString fontFace = QStringLiteral("Arial"), int fontSize = 13, int cellWidth = 30, int padding = 3,
                    int originX = 15, int originY = 15, int cbX = 15, int cbY = 15, int nsX = 26, int nsY = 15,
                    int monthsRange = 39, QDate today = QDate::currentDate(), QWidget* parent = nullptr);

  // Makes the days pickable; the owner calls it once.
  void buttonClickfN1();
  // A press on a day button.
  void buttonClickfN(QPushButton* button);

  QComboBox* monthPickerCB = nullptr;
  QStringList dateArray;  // the picked date as its first entry, empty until a day is picked

  QSpinBox* yearStepper() const { return years_; }
  QPushButton* dayButton(int i) const { return days_.at(i); }
  const QList<QLabel*>& weekdayLabels() const { return weekdays_; }
  QDate shownMonth() const { return shown_; }
  bool emphasised(int i) const;

  // Days in `month` (1 to 12) of `year`; February has 29 in every year divisible by 4.
  static int monthLength(int year, int month);

 private:
  void layOutMonth();
  void monthChanged(int index);
  void yearChanged(int year);
  void clearPick();
  void setEmphasis(QPushButton* b, bool on);

  QString fontFace_;
  int fontSize_, cellWidth_, padding_;
  QList<QPushButton*> days_;
  QList<QLabel*> weekdays_;
  QSpinBox* years_ = nullptr;
  QDate shown_;
};

}  // namespace shell
