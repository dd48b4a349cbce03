#pragma once

#include "tools/standin/http_server.h"

#include <optional>

namespace standin {

class ClassicSocketServer;
class ClassicTable;

// The control interface's Classic endpoints:
//   POST /classic/table {"round_time","after_deal_ms"}   the phases' timing, from the next phase on
//   POST /classic/next {"home_card","cards"}             the next game's house card and deal order
//   POST /classic/start                                  end the running game; the next opens now
//   POST /classic/fault {"kind"}                         silent, close, garbage, unknown, bet_failed,
//                                                        wrong_win; none clears them
//   GET  /classic/state                                  phase, round, seconds left, connections ...
class ClassicControl {
 public:
  ClassicControl(ClassicTable& table, ClassicSocketServer& socket) : table_(table), socket_(socket) {}

  // Nothing for a path that is not the Classic table's.
  std::optional<HttpReply> handle(const HttpRequest& request);
  void clearFaults();
  // The table's start values, faults cleared; a new game opens at once.
  void reset();

 private:
  ClassicTable& table_;
  ClassicSocketServer& socket_;
};

}  // namespace standin
