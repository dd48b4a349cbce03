#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

namespace standin {

struct Ticket {
  QString id;
  QString gameId;
  int uid = 0;
  qint64 period = 0;
  QList<double> stakes;
  double total = 0;
  bool autoClaim = false;  // the bet's `print_stat` 2: the win is paid at the draw
  qint64 placedAt = 0;
  bool settled = false;
  double win = 0;
  bool claimed = false;
  bool cancelled = false;  // its stakes were given back before the draw
};

// Every ticket sold by every game, by ticket id.
class TicketBook {
 public:
  Ticket& add(Ticket ticket);
  Ticket* find(const QString& id);
  QList<Ticket*> unsettled(const QString& gameId);
  const QList<Ticket>& all() const { return tickets_; }
  // Points `uid` has staked on position `index` of `gameId` in `period`.
  double staked(int uid, const QString& gameId, qint64 period, int index) const;
  void reset();

 private:
  QList<Ticket> tickets_;
  int next_ = 1;
};

}  // namespace standin
