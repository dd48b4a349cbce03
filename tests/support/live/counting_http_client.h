#pragma once
// Passes requests to another client and counts those still waiting for their outcome, so a
// driver on virtual time can let the network go quiet before it moves the clock again.
#include "platform/net/http_client.h"

#include <memory>

namespace testsupport {

class CountingHttpClient final : public platform::HttpClient {
 public:
  explicit CountingHttpClient(platform::HttpClient& inner) : inner_(inner) {}

  void postForm(const QUrl& url, const platform::FormFields& fields, platform::HttpHandlers handlers) override;
  void postJson(const QUrl& url, const QByteArray& json, platform::HttpHandlers handlers) override;

  int inFlight() const { return *inFlight_; }
  int sent() const { return sent_; }

 private:
  platform::HttpHandlers counted(platform::HttpHandlers handlers);

  platform::HttpClient& inner_;
  std::shared_ptr<int> inFlight_ = std::make_shared<int>(0);
  int sent_ = 0;
};

}  // namespace testsupport
