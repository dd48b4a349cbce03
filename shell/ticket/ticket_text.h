#pragma once
// The text of a printed ticket: a fixed frame, a heading row, then the staked positions two to
// a row. Every game fills it with its own code, labels and print order.
#include <QJsonValue>
#include <QList>
#include <QString>

namespace shell {

struct TicketStake {
  QString label;
  QJsonValue stake;  // as the bet reply gives it: a number or a text
};

struct TicketSection {
  QString letter;  // empty: rows without a section heading
  QList<TicketStake> stakes;
};

struct TicketFrame {
  QString printName;
  QString gameCode;
  QString drawTime;               // the bet reply's draw_time as it comes
  QString ticketTime;             // the bet reply's bet_time as it comes
  double total = 0;               // the bet reply's total_bet
  bool blankBeforeColon = false;  // "GN : " instead of "GN  : "
  bool emptyLineAfterTotal = false;
};

// True for a stake that prints nothing: 0, a text reading as 0, empty, null or absent.
bool stakeIsEmpty(const QJsonValue& stake);

// Frame, heading row and the stake rows of `stakes` in order.
QString ticketText(const TicketFrame& frame, const QList<TicketStake>& stakes);
// Frame, heading row, then each section that has a stake: "\n" + letter + "\n" and its rows,
// paired afresh in each section.
QString ticketText(const TicketFrame& frame, const QList<TicketSection>& sections);

// The rows alone, for one run of stakes.
QString stakeRows(const QList<TicketStake>& stakes);

}  // namespace shell
