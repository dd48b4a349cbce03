#include "games/kernel/ticket_flight.h"

namespace games {

SentTicket TicketFlight::send(int visit, int boardGeneration, QList<double> stakes) {
  busy_ = true;
  return SentTicket{++serial_, visit, boardGeneration, std::move(stakes)};
}

}  // namespace games
