#pragma once

#include "tools/standin/http_server.h"

namespace standin {

class ClassicControl;
class GameServer;
class PrintAgent;
class ScannerAgent;

// The stand-in's own HTTP interface for tests and demonstrations:
//   POST /fault {"call","kind","ms","status","text","count"}   arm a fault for the next requests of a call:
//        delay, drop, drop-after (the call runs, the reply breaks off), close-after (the call
//        runs, the connection closes without a byte of reply), garbage, status, refuse, wait
//   GET  /calls                                                 the requests each call received
//   POST /scan {"code"}                                         queue the scanner's next answer
//   POST /print/fail {"on","text"}                              make the print agent fail or work
//   GET  /print/tickets                                         the tickets the print agent kept
//   POST /clock {"advance"}  GET /clock                         move the server's time forward / read it
//   POST /draw {"game_id","number","multiplier"}                fix a game's next result
//   POST /reset                                                 back to the start state
//   /classic/...                                                the Classic table's (classic_control.h)
class ControlInterface {
 public:
  ControlInterface(GameServer& game, PrintAgent& print, ScannerAgent& scanner)
      : game_(game), print_(print), scanner_(scanner) {}

  HttpReply handle(const HttpRequest& request);
  void setClassic(ClassicControl* classic) { classic_ = classic; }

 private:
  GameServer& game_;
  PrintAgent& print_;
  ScannerAgent& scanner_;
  ClassicControl* classic_ = nullptr;
};

}  // namespace standin
