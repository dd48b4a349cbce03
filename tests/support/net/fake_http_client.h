#pragma once
// A scripted HttpClient for behaviour tests: it records every request and holds it until the
// test answers, fails or refuses it. Each request ends exactly once.
#include "platform/net/http_client.h"

#include <QJsonDocument>
#include <QList>
#include <QUrlQuery>

namespace testsupport {

struct RecordedRequest {
  enum class Kind { Form, Json };
  Kind kind = Kind::Form;
  QUrl url;
  QString path;                 // "/api/login"
  QString query;                // as sent, still encoded
  QUrlQuery queryItems;         // decoded
  platform::FormFields fields;  // form requests
  QByteArray json;              // JSON requests, as sent
  bool done = false;

  QString field(const QString& name) const;  // first field of that name, or a null text
  bool hasField(const QString& name) const;
  QJsonDocument jsonDocument() const { return QJsonDocument::fromJson(json); }
};

class FakeHttpClient final : public platform::HttpClient {
 public:
  void postForm(const QUrl& url, const platform::FormFields& fields, platform::HttpHandlers handlers) override;
  void postJson(const QUrl& url, const QByteArray& json, platform::HttpHandlers handlers) override;

  const QList<RecordedRequest>& requests() const { return requests_; }
  qsizetype count() const { return requests_.size(); }
  const RecordedRequest& last() const { return requests_.last(); }
  // Requests whose path ends with `/api/<call>` (or equals `path` when it starts with '/').
  QList<int> indexesOf(const QString& callOrPath) const;
  int pendingCount() const;
  int firstPending() const;  // -1 when none

  // End request `index` (default: the oldest still open). False when there is no such open
  // request: a test that ends a request twice learns it.
  bool answer(const QString& text, int index = -1);
  bool fail(const QString& error = QStringLiteral("Connection refused"), int index = -1);
  bool refuse(const QString& error = QStringLiteral("Refused"), int index = -1);

 private:
  platform::HttpHandlers* open(int& index);

  QList<RecordedRequest> requests_;
  QList<platform::HttpHandlers> handlers_;
};

}  // namespace testsupport
