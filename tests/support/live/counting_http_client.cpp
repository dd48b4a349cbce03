#include "tests/support/live/counting_http_client.h"

namespace testsupport {

platform::HttpHandlers CountingHttpClient::counted(platform::HttpHandlers handlers) {
  ++*inFlight_;
  ++sent_;
  auto count = inFlight_;
  // Exactly one outcome arrives; the count drops before the handler runs, since the handler
  // may post the next request itself.
  auto wrap = [count](std::function<void(const QString&)> fn) {
    return [count, fn = std::move(fn)](const QString& s) {
      --*count;
      if (fn) fn(s);
    };
  };
  return {wrap(std::move(handlers.reply)), wrap(std::move(handlers.transportError)), wrap(std::move(handlers.refused))};
}

void CountingHttpClient::postForm(const QUrl& url, const platform::FormFields& fields,
                                  platform::HttpHandlers handlers) {
  inner_.postForm(url, fields, counted(std::move(handlers)));
}

void CountingHttpClient::postJson(const QUrl& url, const QByteArray& json, platform::HttpHandlers handlers) {
  inner_.postJson(url, json, counted(std::move(handlers)));
}

}  // namespace testsupport
