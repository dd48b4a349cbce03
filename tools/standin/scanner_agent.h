#pragma once

#include <QHash>
#include <QJsonValue>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>

namespace standin {

// The local scanner agent: a text socket whose messages end with a zero byte. Each "scan"
// is answered with {"code": ...} carrying the next queued ticket id, as soon as one is queued.
class ScannerAgent : public QObject {
  Q_OBJECT
 public:
  explicit ScannerAgent(QObject* parent = nullptr);

  bool listen(const QHostAddress& address, quint16 port);
  quint16 port() const { return server_.serverPort(); }
  QString errorString() const { return server_.errorString(); }

  // A JSON string or number, sent as given.
  void queue(const QJsonValue& code);
  void reset();

 private:
  void accept();
  void readFrom(QTcpSocket* socket);
  void answer();

  QTcpServer server_;
  QHash<QTcpSocket*, QByteArray> buffers_;
  QList<QPointer<QTcpSocket>> waiting_;  // one entry per unanswered "scan"
  QList<QJsonValue> codes_;
};

}  // namespace standin
