#pragma once
// HttpClient on QNetworkAccessManager. Each request leaves exactly once: it goes out on a
// connection of its own, and the network stack cannot send it again by itself.
#include "platform/net/http_client.h"

#include <QObject>

namespace platform {

class QtHttpClient final : public QObject, public HttpClient {
  Q_OBJECT
 public:
  // A request whose transfer stalls for `transferTimeoutMs`, or that has not ended `deadlineMs`
  // after it was sent (a peer trickling bytes), ends as a transport error.
  explicit QtHttpClient(int transferTimeoutMs = 30000, QObject* parent = nullptr, int deadlineMs = 30000);
  ~QtHttpClient() override;

  void postForm(const QUrl& url, const FormFields& fields, HttpHandlers handlers) override;
  void postJson(const QUrl& url, const QByteArray& json, HttpHandlers handlers) override;

 private:
  void post(const QUrl& url, const QByteArray& contentType, const QByteArray& body, HttpHandlers handlers);
  void refuseLater(const QString& error, HttpHandlers handlers);

  int timeoutMs_;
  int deadlineMs_;
};

}  // namespace platform
