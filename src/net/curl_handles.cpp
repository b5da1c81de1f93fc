#include "net/curl_handles.hpp"

#include <stdexcept>
#include <string>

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

CurlMultiAttachment::CurlMultiAttachment(CURLM* multi, CURL* easy) : multi_(multi), easy_(easy) {
  const CURLMcode code = curl_multi_add_handle(multi_, easy_);
  if (code != CURLM_OK) {
    throw std::runtime_error(std::string("The transfer could not start: ") +
                             curl_multi_strerror(code));
  }
}

CurlMultiAttachment::~CurlMultiAttachment() {
  curl_multi_remove_handle(multi_, easy_);
}

}  // namespace tavrisk
