#include "net/curl_error_text.hpp"

#include <system_error>

namespace tavrisk {

std::string CurlErrorText(CURLcode code, long systemError, const char* errorBuffer) {
  switch (code) {
    case CURLE_URL_MALFORMAT:
    case CURLE_UNSUPPORTED_PROTOCOL:
      return "Invalid URL";
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
      return "Error resolving remote host";
    case CURLE_OPERATION_TIMEDOUT:
      return "Operation timed out";
    case CURLE_COULDNT_CONNECT:
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
      // Only here: the number may be left over from an earlier, tried-over address.
      if (systemError != 0) {
        // std::system_category's text is strerror's, without its shared buffer.
        return std::system_category().message(static_cast<int>(systemError));
      }
      break;
    default:
      break;
  }
  if (errorBuffer != nullptr && errorBuffer[0] != '\0') return errorBuffer;
  return "Error #" + std::to_string(static_cast<int>(code));
}

std::string CurlFailureText(CURL* easy, CURLcode code, const char* errorBuffer) {
  long systemError = 0;
  curl_easy_getinfo(easy, CURLINFO_OS_ERRNO, &systemError);
  return CurlErrorText(code, systemError, errorBuffer);
}

}  // namespace tavrisk
