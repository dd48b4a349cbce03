#include "tools/standin/ticket_book.h"

namespace standin {

Ticket& TicketBook::add(Ticket ticket) {
  // Digits only, so an id is easy to type at the terminal: the game id, then a sequence.
  ticket.id = ticket.gameId + QStringLiteral("%1").arg(next_++, 7, 10, QLatin1Char('0'));
  tickets_.append(ticket);
  return tickets_.last();
}

Ticket* TicketBook::find(const QString& id) {
  for (Ticket& t : tickets_)
    if (t.id == id) return &t;
  return nullptr;
}

QList<Ticket*> TicketBook::unsettled(const QString& gameId) {
  QList<Ticket*> list;
  for (Ticket& t : tickets_)
    if (!t.settled && t.gameId == gameId) list.append(&t);
  return list;
}

double TicketBook::staked(int uid, const QString& gameId, qint64 period, int index) const {
  double sum = 0;
  for (const Ticket& t : tickets_)
    if (t.uid == uid && t.gameId == gameId && t.period == period && index < t.stakes.size()) sum += t.stakes[index];
  return sum;
}

void TicketBook::reset() { tickets_.clear(); }

}  // namespace standin
