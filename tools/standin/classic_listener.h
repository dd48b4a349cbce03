#pragma once

#include <QTcpServer>

namespace standin {

// Holds the Classic table's socket port; connections are taken and kept open, and what
// they send is read and set aside until the table's protocol is built.
class ClassicListener : public QObject {
  Q_OBJECT
 public:
  explicit ClassicListener(QObject* parent = nullptr);

  bool listen(const QHostAddress& address, quint16 port) { return server_.listen(address, port); }
  quint16 port() const { return server_.serverPort(); }
  QString errorString() const { return server_.errorString(); }

 private:
  QTcpServer server_;
};

}  // namespace standin
