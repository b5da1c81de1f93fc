#include "net/curl_handles.hpp"

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace tavrisk {
namespace {

// Never cleaned up: the library stays started until the process ends, so no transfer of a
// late destructor finds it gone.
class CurlStart {
 public:
  CurlStart() : code_(curl_global_init(CURL_GLOBAL_DEFAULT)) {}
  [[nodiscard]] CURLcode code() const { return code_; }

 private:
  CURLcode code_;
};

}  // namespace

void EnsureCurlStarted() {
  static const CurlStart start;  // initialised once, thread-safe
  if (start.code() != CURLE_OK) {
    throw std::runtime_error(std::string("The transfer library could not start: ") +
                             curl_easy_strerror(start.code()));
  }
}

namespace {

// A thread's multi handles not in use; a few are kept, the rest cleaned up.
constexpr std::size_t kKeptMultis = 2;
thread_local std::vector<CurlMulti> freeMultis;

}  // namespace

ReusedMulti::ReusedMulti() {
  if (!freeMultis.empty()) {
    multi_ = std::move(freeMultis.back());
    freeMultis.pop_back();
    return;
  }
  multi_.reset(curl_multi_init());
  if (!multi_) throw std::runtime_error("The transfer could not start: no multi handle");
}

ReusedMulti::~ReusedMulti() {
  if (freeMultis.size() >= kKeptMultis) return;  // cleaned up with this one
  try {
    freeMultis.push_back(std::move(multi_));
  } catch (...) {
    // Not kept: cleaned up instead.
  }
}

CurlMultiAttachment::CurlMultiAttachment(CURLM* multi, CURL* easy, bool* attached)
    : multi_(multi), easy_(easy), attached_(attached) {
  const CURLMcode code = curl_multi_add_handle(multi_, easy_);
  if (code != CURLM_OK) {
    throw std::runtime_error(std::string("The transfer could not start: ") +
                             curl_multi_strerror(code));
  }
  if (attached_ != nullptr) *attached_ = true;
}

CurlMultiAttachment::~CurlMultiAttachment() {
  if (attached_ != nullptr) *attached_ = false;
  curl_multi_remove_handle(multi_, easy_);
}

std::optional<CURLcode> FinishedResult(CURLM* multi) {
  std::optional<CURLcode> result;
  int left = 0;
  while (const CURLMsg* message = curl_multi_info_read(multi, &left)) {
    if (message->msg == CURLMSG_DONE) result = message->data.result;
  }
  return result;
}

}  // namespace tavrisk
