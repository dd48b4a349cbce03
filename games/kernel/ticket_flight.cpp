/*
 * Stores each ticket under a fresh serial before raising the busy flag, so a watcher finds it
 * recorded.
 */
#include "games/kernel/ticket_flight.h"

namespace games {

SentTicket TicketFlight::send(int visit, int boardGeneration, QList<double> stakes) {
  double total = 0;
  for (double s : stakes) total += s;
  sent_ = SentTicket{++serial_, visit, boardGeneration, std::move(stakes), total};
  setBusy(true);
  return sent_;
}

}  // namespace games
