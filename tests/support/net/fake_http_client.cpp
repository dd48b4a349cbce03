/*
 * Posting appends a request record and its handlers to two parallel lists, so one index names
 * both. Nothing is called back at that point: the handlers wait until the test ends the request
 * through answer, fail or refuse. All three go through open, which picks the request and marks it
 * done before the matching handler runs. Records are never removed, so an index stays good for the
 * life of the fake.
 */
#include "tests/support/net/fake_http_client.h"

namespace testsupport {

QString RecordedRequest::field(const QString& name) const {
  for (const auto& [n, v] : fields)
    if (n == name) return v;
  return {};
}

bool RecordedRequest::hasField(const QString& name) const {
  for (const auto& f : fields)
    if (f.first == name) return true;
  return false;
}

namespace {

RecordedRequest record(const QUrl& url) {
  RecordedRequest r;
  r.url = url;
  r.path = url.path();
  r.query = url.query(QUrl::FullyEncoded);
  r.queryItems = QUrlQuery(url);
  return r;
}

}  // namespace

void FakeHttpClient::postForm(const QUrl& url, const platform::FormFields& fields, platform::HttpHandlers handlers) {
  RecordedRequest r = record(url);
  r.fields = fields;
  requests_.append(r);
  handlers_.append(std::move(handlers));
}

void FakeHttpClient::postJson(const QUrl& url, const QByteArray& json, platform::HttpHandlers handlers) {
  RecordedRequest r = record(url);
  r.kind = RecordedRequest::Kind::Json;
  r.json = json;
  requests_.append(r);
  handlers_.append(std::move(handlers));
}

// A bare call name gets the "/api/" prefix, so "login" looks for paths ending in "/api/login".
// Requests already ended are listed too, in the order they were posted.
QList<int> FakeHttpClient::indexesOf(const QString& callOrPath) const {
  const QString path = callOrPath.startsWith(QLatin1Char('/')) ? callOrPath : QStringLiteral("/api/") + callOrPath;
  QList<int> out;
  for (int i = 0; i < requests_.size(); ++i)
    if (requests_[i].path.endsWith(path)) out << i;
  return out;
}

int FakeHttpClient::pendingCount() const {
  int n = 0;
  for (const auto& r : requests_) n += r.done ? 0 : 1;
  return n;
}

int FakeHttpClient::firstPending() const {
  for (int i = 0; i < requests_.size(); ++i)
    if (!requests_[i].done) return i;
  return -1;
}

// A negative `index` is replaced by that of the oldest open request. The pointer returned leads
// into handlers_, and a later post may move that list's storage.
platform::HttpHandlers* FakeHttpClient::open(int& index) {
  if (index < 0) index = firstPending();
  if (index < 0 || index >= requests_.size() || requests_[index].done) return nullptr;
  // Set before any handler runs, so a handler that posts again or looks at pendingCount no longer
  // finds this request open.
  requests_[index].done = true;
  return &handlers_[index];
}

// Handlers are copied out first: they may post new requests, which grows the lists.
bool FakeHttpClient::answer(const QString& text, int index) {
  platform::HttpHandlers* h = open(index);
  if (!h) return false;
  const auto f = h->reply;
  if (f) f(text);
  return true;
}

bool FakeHttpClient::fail(const QString& error, int index) {
  platform::HttpHandlers* h = open(index);
  if (!h) return false;
  const auto f = h->transportError;
  if (f) f(error);
  return true;
}

bool FakeHttpClient::refuse(const QString& error, int index) {
  platform::HttpHandlers* h = open(index);
  if (!h) return false;
  const auto f = h->refused;
  if (f) f(error);
  return true;
}

}  // namespace testsupport
