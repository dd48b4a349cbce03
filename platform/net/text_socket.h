#pragma once
// One text-socket connection: messages are texts each ended by one zero byte.
#include <QString>

#include <functional>

namespace platform {

struct TextSocketHandlers {
  std::function<void()> connected;
  std::function<void(const QString& message)> message;
  std::function<void()> closed;                       // the peer closed the connection
  std::function<void(const QString& error)> error;    // transport error, also a failed connect
  std::function<void(const QString& error)> refused;  // the platform would not open it
};

class TextSocket {
 public:
  virtual ~TextSocket() = default;
  // Handlers may close or destroy the socket from inside any event.
  virtual void setHandlers(TextSocketHandlers handlers) = 0;
  virtual void connectTo(const QString& host, quint16 port) = 0;
  virtual bool isOpen() const = 0;
  // Sends `text` and its ending zero byte; false (nothing sent) when not open or the text
  // holds a zero itself, which the framing cannot carry.
  virtual bool send(const QString& text) = 0;
  // Closes without a `closed` event; nothing arrives afterwards.
  virtual void close() = 0;
};

}  // namespace platform
