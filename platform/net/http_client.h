#pragma once
// The HTTP client the behaviour code posts through. Every request ends in exactly one of
// three outcomes, always delivered later on the UI thread, never inside the post call.
#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QUrl>

#include <functional>

namespace platform {

// Form fields in the order given; the client applies the standard form encoding.
using FormFields = QList<QPair<QString, QString>>;

struct HttpHandlers {
  std::function<void(const QString& text)> reply;            // the whole body arrived
  std::function<void(const QString& error)> transportError;  // unreachable, broken, timed out, error status
  std::function<void(const QString& error)> refused;         // the client would not make the request
};

class HttpClient {
 public:
  virtual ~HttpClient() = default;
  // POST of `fields` form-encoded; `url` carries the query already encoded.
  virtual void postForm(const QUrl& url, const FormFields& fields, HttpHandlers handlers) = 0;
  // POST of `json` with the content type application/json.
  virtual void postJson(const QUrl& url, const QByteArray& json, HttpHandlers handlers) = 0;
};

}  // namespace platform
