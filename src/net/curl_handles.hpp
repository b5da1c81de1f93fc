#pragma once
// Owning handles for the transfer library's objects, and its one-time start-up.

#include <curl/curl.h>

#include <memory>
#include <optional>

namespace tavrisk {

struct CurlEasyCleanup {
  void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
};
struct CurlMultiCleanup {
  void operator()(CURLM* handle) const { curl_multi_cleanup(handle); }
};
struct CurlSlistCleanup {
  void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};

using CurlEasy = std::unique_ptr<CURL, CurlEasyCleanup>;
using CurlMulti = std::unique_ptr<CURLM, CurlMultiCleanup>;
using CurlSlist = std::unique_ptr<curl_slist, CurlSlistCleanup>;

// Starts the library once per process, safely from any thread; throws when it cannot.
void EnsureCurlStarted();

// A multi handle for one transfer at a time, taken from those this thread used before and
// given back when done: making one costs a socket pair and its set-up, so a thread posting
// to one site after another makes it once instead of once per request. A transfer started
// while another waits on the same thread gets a handle of its own.
class ReusedMulti {
 public:
  ReusedMulti();
  ~ReusedMulti();
  ReusedMulti(const ReusedMulti&) = delete;
  ReusedMulti& operator=(const ReusedMulti&) = delete;
  [[nodiscard]] CURLM* get() const { return multi_.get(); }

 private:
  CurlMulti multi_;
};

// Adds an easy handle to a multi handle for one transfer and takes it out again; *attached
// (if given) is true in between, so a cancel knows there is a wait to wake.
class CurlMultiAttachment {
 public:
  CurlMultiAttachment(CURLM* multi, CURL* easy, bool* attached = nullptr);
  ~CurlMultiAttachment();
  CurlMultiAttachment(const CurlMultiAttachment&) = delete;
  CurlMultiAttachment& operator=(const CurlMultiAttachment&) = delete;

 private:
  CURLM* multi_;
  CURL* easy_;
  bool* attached_;
};

// Reads the multi handle's messages: the result of a transfer that finished since the last
// call, if one did.
[[nodiscard]] std::optional<CURLcode> FinishedResult(CURLM* multi);

}  // namespace tavrisk
