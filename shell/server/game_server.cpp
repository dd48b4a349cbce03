/*
 * Turns a ServerRequest into a form POST and routes its result back to the caller's handlers. The
 * plain send wraps them so that a reply for a screen that is gone, or an exception from the reply
 * handler, ends in the trace. The guarded send first folds the parsing and the unreadable action
 * into a plain reply handler and then takes the same path. The HTTP client and the terminal state
 * are held by pointer, so both must outlive this object and the servers made from it by withBase.
 */
#include "shell/server/game_server.h"

#include "platform/settings/settings.h"
#include "platform/trace/trace.h"
#include "shell/ticket/number_text.h"

#include <QRandomGenerator>

namespace shell {

GameServer::GameServer(platform::HttpClient& http, QString baseAddress, const TerminalState& state, Random random)
    : http_(&http), base_(std::move(baseAddress)), state_(&state), random_(std::move(random)) {
  while (base_.endsWith(QLatin1Char('/'))) base_.chop(1);
  if (!random_) random_ = [] { return QRandomGenerator::global()->generateDouble(); };
}

// The new server points at the same state, so a token set later is seen by both; the random source
// is copied.
GameServer GameServer::withBase(const QString& baseAddress) const {
  return GameServer(*http_, baseAddress, *state_, random_);
}

QUrl GameServer::address(const ServerRequest& request) const {
  // The token is percent-encoded so that '&', '#' or '+' in it cannot change the query.
  const QString token = QString::fromLatin1(QUrl::toPercentEncoding(state_->api));
  QString query;
  switch (request.query) {
    case QueryKind::Login:
      query = numberText(random_());
      break;
    case QueryKind::Token:
      query = QStringLiteral("api_token=") + token;
      break;
    case QueryKind::TokenAndCookie:
      query = QStringLiteral("api_token=") + token + QStringLiteral("&cookie=") + numberText(random_());
      break;
  }
  // Strict mode yields an invalid QUrl for a malformed base or call name, where the tolerant mode
  // would try to repair it.
  QUrl url(base_ + QStringLiteral("/api/") + request.call, QUrl::StrictMode);
  url.setQuery(query, QUrl::StrictMode);
  return url;
}

void GameServer::send(const ServerRequest& request, ServerHandlers handlers) {
  const QString call = request.call;
  platform::hideInTrace(state_->api);  // whoever set it, the token never shows in the trace
  platform::trace("server", QStringLiteral("send ") + call);
  platform::HttpHandlers h;
  auto shown = handlers.screenShown;
  auto onReply = std::move(handlers.reply);
  auto onFailure = std::move(handlers.failure);
  // Captures copies of the call name and the handlers but not `this`, so the callback does not
  // depend on the GameServer still existing when the reply comes. The screen is asked at that
  // moment, not at the send.
  h.reply = [call, shown, onReply](const QString& text) {
    if (shown && !shown()) {
      platform::trace("server", call + QStringLiteral(" reply dropped: its screen is gone"));
      return;
    }
    if (!onReply) return;
    // A handler without the parse guard stops at its failure; the failure goes no further than
    // the trace (it must never unwind into the event loop).
    try {
      onReply(text);
    } catch (const std::exception& e) {
      platform::trace("server", call + QStringLiteral(" reply handling stopped: ") + QString::fromStdString(e.what()));
    } catch (...) {
      platform::trace("server", call + QStringLiteral(" reply handling stopped"));
    }
  };
  // Shared by both kinds of failure. The trace line comes before the screen check, so a failure is
  // recorded even when its screen is gone and the handler is skipped.
  auto failure = [call, shown, onFailure](const char* kind, const QString& error) {
    platform::trace("server", call + QLatin1Char(' ') + QLatin1String(kind) + QStringLiteral(": ") + error);
    if (shown && !shown()) return;
    if (onFailure) onFailure(error);
  };
  h.transportError = [failure](const QString& e) { failure("transport error", e); };
  h.refused = [failure](const QString& e) { failure("refused", e); };
  http_->postForm(address(request), request.fields, std::move(h));
}

ServerHandlers withParseGuard(GuardedHandlers handlers) {
  ServerHandlers plain;
  plain.screenShown = std::move(handlers.screenShown);
  plain.failure = std::move(handlers.failure);
  // handleGuarded runs `unreadable` outside its own try block, so an exception from that action is
  // caught by the one in send.
  plain.reply = [reply = std::move(handlers.reply), unreadable = std::move(handlers.unreadable)](const QString& text) {
    handleGuarded(text, reply, unreadable);
  };
  return plain;
}

void GameServer::send(const ServerRequest& request, GuardedHandlers handlers) {
  send(request, withParseGuard(std::move(handlers)));
}

QString gameServerAddress(const platform::Settings& settings) { return settings.value(QStringLiteral("server")); }

}  // namespace shell
