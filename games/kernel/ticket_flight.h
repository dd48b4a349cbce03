#pragma once
// The one ticket under way. Each send gets its own number, so a reply clears the in-flight flag
// only for its own send, and the handler can tell whether the visit or the board it was sent
// from is still the one shown.
#include <QList>

#include <functional>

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
    if (t.serial == serial_) setBusy(false);
  }
  void reset() { setBusy(false); }
  // Told each time a ticket goes under way or lands, so the screen shows it from one place.
  void watch(std::function<void(bool busy)> watcher) { watcher_ = std::move(watcher); }

  // The number of the last send: a request that carries a balance back notes it when sent.
  int serial() const { return serial_; }
  // Of the stakes on the board of `boardGeneration`, those of the ticket under way if it was sent
  // before the request that noted `serialAtRequest`: the server had already taken them.
  double knownToServer(int serialAtRequest, int boardGeneration) const {
    return busy_ && sent_.serial <= serialAtRequest && sent_.boardGeneration == boardGeneration ? sent_.total : 0;
  }

 private:
  void setBusy(bool busy) {
    const bool changed = busy != busy_;
    busy_ = busy;
    if (changed && watcher_) watcher_(busy);
  }
  std::function<void(bool)> watcher_;
  bool busy_ = false;
  int serial_ = 0;
  SentTicket sent_;
};

}  // namespace games
