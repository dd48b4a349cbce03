#include "games/kernel/ticket_flight.h"

namespace games {

SentTicket TicketFlight::send(int visit, int boardGeneration, QList<double> stakes) {
  busy_ = true;
  double total = 0;
  for (double s : stakes) total += s;
  sent_ = SentTicket{++serial_, visit, boardGeneration, std::move(stakes), total};
  return sent_;
}

}  // namespace games
