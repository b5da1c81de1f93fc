#pragma once
// The HTTP client of the run over libcurl's multi interface: one request per Send on a
// connection of its own, the pump called between short waits, each wait limited by the
// request's time-out, Cancel ending the wait at once.

#include "transfer/http_client.hpp"

namespace tavrisk {

class CurlHttpClient final : public HttpClient {
 public:
  CurlHttpClient();
  CurlHttpClient(const CurlHttpClient&) = delete;
  CurlHttpClient& operator=(const CurlHttpClient&) = delete;

  [[nodiscard]] HttpReply Send(const HttpRequest& request, HttpEvents& events, Pump& pump) override;
  // On the thread of Send, from the pump or an event handler.
  void Cancel() override;

 private:
  // The multi handle (CURLM is void) while a Send waits, for Cancel to wake it.
  void* activeMulti_ = nullptr;
  bool canceled_ = false;
};

}  // namespace tavrisk
