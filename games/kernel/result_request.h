#pragma once
// Asking for a draw's result within a budget of tries. A "wait" answer asks again after a pause,
// either from the same budget or with a fresh one; a transport failure spends a try and asks
// again at once; a spent budget gives up (the game leaves). What each status means is the
// game's table.
#include "platform/timing/repeat_timer.h"

#include <QJsonValue>

#include <functional>
#include <memory>

namespace shell {
class Host;
class ServerReply;
}  // namespace shell

namespace games {

class Visit;

enum class ResultAction {
  Wait,   // ask again after the pause
  Apply,  // the result is in
  Retry,  // counts as a failed try
  Leave,  // the game leaves
  Ignore  // nothing happens
};

// A reply status read against the game's table: the text "wait", the JSON true, the number 1,
// the text "fail", anything else.
struct ResultStatusTable {
  ResultAction wait = ResultAction::Wait;
  ResultAction isTrue = ResultAction::Apply;
  ResultAction one = ResultAction::Apply;
  ResultAction fail = ResultAction::Leave;
  ResultAction other = ResultAction::Leave;
  ResultAction of(const QJsonValue& status) const;
};

struct ResultPolicy {
  int tries = 5;
  bool waitSpendsTry = true;  // false: each "wait" re-asks with a fresh budget, without limit
  int waitMs = 1000;
  ResultStatusTable status;
  bool leaveOnFailMessage = false;  // a refusal whose `msg` is "fail" leaves too
};

class ResultRequest {
 public:
  struct Actions {
    std::function<void()> ask;          // post the result request
    std::function<void()> giveUp;       // the budget is spent
    std::function<bool()> screenShown;  // the pause's end acts only on the game's screen
  };
  ResultRequest(platform::Scheduler& scheduler, ResultPolicy policy, QString handlerKey);
  ~ResultRequest();
  void setActions(Actions actions) { actions_ = std::move(actions); }
  // The pause after a "wait" becomes the visit's, so leaving the screen ends it with the rest.
  void setVisit(Visit* visit) { visit_ = visit; }

  void begin();  // a fresh budget, then ask
  void resetBudget() { left_ = policy_.tries; }
  void wait();    // a "wait" answer
  void failed();  // a transport failure or refusal
  void cancel();  // stops the pause and unhooks it
  // Does the table's bookkeeping for `status` (wait, retry) and gives the action, so the game
  // acts only on Apply and Leave.
  ResultAction answer(const QJsonValue& status);
  int triesLeft() const { return left_; }
  const ResultPolicy& policy() const { return policy_; }

 private:
  void spend();
  void pauseEnded();

  platform::Scheduler& scheduler_;
  ResultPolicy policy_;
  QString key_;
  Actions actions_;
  Visit* visit_ = nullptr;
  int left_;
  std::shared_ptr<platform::RepeatTimer> pause_;
};

struct ResultHandlers {
  std::function<void(const shell::ServerReply&)> apply;  // the result is in
  std::function<void()> leave;  // the table says leave, the reply is unreadable, or a "fail" refusal
};

// Posts /api/win for the draw under way: the reply belongs to the draw, the status table and the
// budget decide, a transport failure spends a try.
void sendResultRequest(shell::Host& host, Visit& visit, ResultRequest& result, const QString& gameId,
                       ResultHandlers handlers);

}  // namespace games
