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
  double total = 0;
};

class TicketFlight {
 public:
  bool busy() const { return busy_; }
  SentTicket send(int visit, int boardGeneration, QList<double> stakes);
  void landed(const SentTicket& t) {
    if (t.serial == serial_) busy_ = false;
  }
  void reset() { busy_ = false; }

  // The number of the last send: a request that carries a balance back notes it when sent.
  int serial() const { return serial_; }
  // Of the stakes on the board of `boardGeneration`, those of the ticket under way if it was sent
  // before the request that noted `serialAtRequest`: the server had already taken them.
  double knownToServer(int serialAtRequest, int boardGeneration) const {
    return busy_ && sent_.serial <= serialAtRequest && sent_.boardGeneration == boardGeneration ? sent_.total : 0;
  }

 private:
  bool busy_ = false;
  int serial_ = 0;
  SentTicket sent_;
};

}  // namespace games
