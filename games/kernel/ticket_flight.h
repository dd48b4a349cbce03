#pragma once
// The one ticket under way. Each send gets its own number, so a reply clears the in-flight flag
// only for its own send, and the handler can tell whether the visit or the board it was sent
// from is still the one shown.
#include <QList>

namespace games {

struct SentTicket {
  int serial = 0;
  int visit = 0;
  int boardGeneration = 0;
  QList<double> stakes;
};

class TicketFlight {
 public:
  bool busy() const { return busy_; }
  SentTicket send(int visit, int boardGeneration, QList<double> stakes);
  void landed(const SentTicket& t) {
    if (t.serial == serial_) busy_ = false;
  }
  void reset() { busy_ = false; }

 private:
  bool busy_ = false;
  int serial_ = 0;
};

}  // namespace games
