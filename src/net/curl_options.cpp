/*
 * Turns a refused libcurl option into an exception and applies three option groups through that
 * check. A caller's setup therefore stops at the first refusal, with the options before it already
 * set on the handle.
 */
#include "net/curl_options.hpp"

#include <stdexcept>

namespace tavrisk {

void CurlOptions::Refused(CURLcode code) const {
  throw std::runtime_error(std::string(client_) + " option refused: " + curl_easy_strerror(code));
}

void SetDirectConnection(const CurlOptions& options, char* errorBuffer, const char* protocol,
                         long connectTimeoutSeconds) {
  // libcurl keeps this pointer and makes no copy, so the buffer must stay valid as long as the
  // handle may write to it.
  options.Set(CURLOPT_ERRORBUFFER, errorBuffer);
  options.Set(CURLOPT_PROTOCOLS_STR, protocol);
  options.Set(CURLOPT_PROXY, "");
  options.Set(CURLOPT_NOSIGNAL, 1L);
  options.Set(CURLOPT_QUICK_EXIT, 1L);
  options.Set(CURLOPT_CONNECTTIMEOUT, connectTimeoutSeconds);
}

void SetPeerVerification(const CurlOptions& options, const std::string& caFile) {
  options.Set(CURLOPT_SSL_VERIFYPEER, 1L);
  options.Set(CURLOPT_SSL_VERIFYHOST, 2L);
  if (!caFile.empty()) options.Set(CURLOPT_CAINFO, caFile.c_str());
}

void SetLogon(const CurlOptions& options, const std::string& user, const std::string& password) {
  if (user.empty()) return;
  options.Set(CURLOPT_USERNAME, user.c_str());
  options.Set(CURLOPT_PASSWORD, password.c_str());
}

}  // namespace tavrisk
