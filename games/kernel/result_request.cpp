/*
 * Drives a draw's result request as a loop: asking posts the request, the reply's status picks an
 * action, and waiting or failing leads back to asking until the tries run out. The count of tries
 * left is the shared state; a failure lowers it at once, a wait only when its pause ends. The
 * caller sets the actions first, with an ask that normally leads to the sender at the end.
 */
#include "games/kernel/result_request.h"

#include "games/kernel/visit.h"
#include "shell/host/host.h"
#include "shell/server/game_calls.h"
#include "shell/server/game_server.h"
#include "shell/server/reply_status.h"
#include "shell/server/server_reply.h"

namespace games {

// The idle timer made here keeps the pause non-null, so cancel needs no check.
ResultRequest::ResultRequest(platform::Scheduler& scheduler, ResultPolicy policy, QString handlerKey)
    : scheduler_(scheduler),
      policy_(policy),
      key_(std::move(handlerKey)),
      left_(policy.tries),
      pause_(scheduler.makeTimer(1, 1)) {}

ResultRequest::~ResultRequest() { cancel(); }

void ResultRequest::begin() {
  left_ = policy_.tries;
  if (actions_.ask) actions_.ask();
}

void ResultRequest::cancel() {
  pause_->stop();
  pause_->offComplete(key_);
}

void ResultRequest::wait() {
  // Unhooks the old pause before it is replaced, so two pauses can't both ask.
  cancel();
  pause_ = visit_ ? visit_->timer(policy_.waitMs, 1) : scheduler_.makeTimer(policy_.waitMs, 1);
  pause_->onComplete(key_, [this] { pauseEnded(); });
  pause_->start();
}

void ResultRequest::pauseEnded() {
  // Off the game's screen the chain stops here: no try is spent and nothing is asked.
  if (actions_.screenShown && !actions_.screenShown()) return;
  pause_->offComplete(key_);
  if (policy_.waitSpendsTry) {
    spend();
    return;
  }
  left_ = policy_.tries;
  if (actions_.ask) actions_.ask();
}

void ResultRequest::failed() { spend(); }

// Types are compared strictly, so a text "1" falls through to other.
ResultAction ResultStatusTable::of(const QJsonValue& s) const {
  if (shell::statusIsWait(s)) return wait;
  if (shell::statusIsTrue(s)) return isTrue;
  if (s.isDouble() && s.toDouble() == 1) return one;
  if (s.isString() && s.toString() == QLatin1String("fail")) return fail;
  return other;
}

ResultAction ResultRequest::answer(const QJsonValue& status) {
  const ResultAction a = policy_.status.of(status);
  if (a == ResultAction::Wait) wait();
  // This may ask again or give up before the action is returned to the caller.
  if (a == ResultAction::Retry) failed();
  return a;
}

void ResultRequest::spend() {
  // With 5 tries, four failures each ask again (4, 3, 2, 1 left) and the fifth reaches 0 and gives
  // up, so five requests go out in all.
  left_ -= 1;
  if (left_ > 0) {
    if (actions_.ask) actions_.ask();
  } else if (actions_.giveUp) {
    actions_.giveUp();
  }
}

void sendResultRequest(shell::Host& host, Visit& visit, ResultRequest& result, const QString& gameId,
                       ResultHandlers handlers) {
  shell::GuardedHandlers h;
  // The request object is captured by reference and must outlive the reply; both handlers must be
  // set, as they are called unchecked.
  h.reply = [&result, handlers](const shell::ServerReply& r) {
    switch (result.answer(r.status())) {
      case ResultAction::Apply:
        handlers.apply(r);
        return;
      case ResultAction::Leave:
        handlers.leave();
        return;
      default:
        break;
    }
    if (result.policy().leaveOnFailMessage && !shell::statusIsWait(r.status()) &&
        r.json().value(QStringLiteral("msg")) == QJsonValue(QStringLiteral("fail")))
      handlers.leave();
  };
  h.unreadable = handlers.leave;
  h.failure = [&result](const QString&) { result.failed(); };
  host.services().server->send(shell::winRequest(host.state(), gameId), visit.guard(h, Belongs::Draw));
}

}  // namespace games
