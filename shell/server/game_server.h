#pragma once
// The envelope of every game server call: POST to <base>/api/<call>?<query> with the fields
// form-encoded; one of the outcome handlers runs once, and only while its screen is shown.
#include "platform/net/http_client.h"
#include "shell/server/server_reply.h"
#include "shell/server/server_request.h"
#include "shell/state/terminal_state.h"

#include <QUrl>

#include <functional>

namespace platform {
class Settings;
}

namespace shell {

struct ServerHandlers {
  // The screen guard: asked when an outcome arrives; false drops it. Empty acts on any screen.
  std::function<bool()> screenShown;
  // Run without the parse guard: a failure inside it ends the handling there and nothing more.
  std::function<void(const QString& text)> reply;
  // A transport error and a refusal of the request end alike.
  std::function<void(const QString& error)> failure;
};

// Reply handling under the parse guard: `unreadable` is the request's failure action.
struct GuardedHandlers {
  std::function<bool()> screenShown;
  std::function<void(const ServerReply& reply)> reply;
  std::function<void()> unreadable;
  std::function<void(const QString& error)> failure;
};

// The same handlers with the parse guard inside the reply handler.
ServerHandlers withParseGuard(GuardedHandlers handlers);

class GameServer {
 public:
  using Random = std::function<double()>;  // uniform in [0, 1)

  // `state` is read at each send for the token; `random` defaults to the system source.
  GameServer(platform::HttpClient& http, QString baseAddress, const TerminalState& state, Random random = {});

  QString baseAddress() const { return base_; }
  // The address of `request`, with fresh random numbers where its query takes one.
  QUrl address(const ServerRequest& request) const;

  void send(const ServerRequest& request, ServerHandlers handlers);
  void send(const ServerRequest& request, GuardedHandlers handlers);

  // Another server under the same envelope (the Classic table's), sharing the token.
  GameServer withBase(const QString& baseAddress) const;

 private:
  platform::HttpClient* http_;
  QString base_;
  const TerminalState* state_;
  Random random_;
};

// The game server's base address setting ("server": --server=http://host:port or TERMINAL_SERVER).
QString gameServerAddress(const platform::Settings& settings);

}  // namespace shell
