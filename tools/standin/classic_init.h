#pragma once

#include "tools/standin/http_server.h"

namespace standin {

class Accounts;
class ClassicTable;
class FaultTable;

// The Classic server's one HTTP call, `POST /api/init?api_token=...` with `uid` and `game_id`
// 78: the account's balance, the running game's play id and the account's id at the table.
class ClassicInit {
 public:
  // Ids at the table are the accounts' uids moved by this much, so they never pass for a uid.
  static constexpr int kUserIdOffset = 500000;

  ClassicInit(Accounts& accounts, FaultTable& faults, const ClassicTable& table)
      : accounts_(accounts), faults_(faults), table_(table) {}

  HttpReply handle(const HttpRequest& request);

 private:
  Accounts& accounts_;
  FaultTable& faults_;
  const ClassicTable& table_;
};

}  // namespace standin
