/*
 * Connecting only records the address, and the test then raises each event by hand. Once the owner
 * calls close, closedByOwner_ stays set and no later event reaches the handlers, even after
 * another connectTo.
 */
#include "tests/support/net/fake_text_socket.h"

namespace testsupport {

void FakeTextSocket::connectTo(const QString& host, quint16 port) {
  host_ = host;
  port_ = port;
  connectAsked_ = true;
}

bool FakeTextSocket::send(const QString& text) {
  // Refused text is not added to sent_, so that list holds just what an open socket accepted.
  if (!open_ || text.contains(QChar(0))) return false;
  sent_ << text;
  return true;
}

void FakeTextSocket::close() {
  open_ = false;
  closedByOwner_ = true;
}

// A closed socket raises nothing, as the real one.
void FakeTextSocket::acceptConnection() {
  if (closedByOwner_) return;
  open_ = true;
  if (handlers_.connected) handlers_.connected();
}

void FakeTextSocket::deliver(const QString& message) {
  if (closedByOwner_) return;
  if (handlers_.message) handlers_.message(message);
}

void FakeTextSocket::peerClose() {
  if (closedByOwner_ || !open_) return;
  // Cleared before the handler runs, so isOpen is already false inside it.
  open_ = false;
  if (handlers_.closed) handlers_.closed();
}

void FakeTextSocket::raiseError(const QString& error) {
  if (closedByOwner_) return;
  open_ = false;
  if (handlers_.error) handlers_.error(error);
}

void FakeTextSocket::raiseRefusal(const QString& error) {
  if (closedByOwner_) return;
  open_ = false;
  if (handlers_.refused) handlers_.refused(error);
}

}  // namespace testsupport
