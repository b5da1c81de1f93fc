#pragma once
// Setting an easy handle's options, each one checked: a refused option throws, naming the
// client ("FTP client option refused: ..."); and the option groups the clients share.

#include <curl/curl.h>

#include <string>

namespace tavrisk {

class CurlOptions {
 public:
  // client: how a refusal names the client, as in "FTP client".
  CurlOptions(CURL* easy, const char* client) : easy_(easy), client_(client) {}

  template <typename Value>
  void Set(CURLoption option, Value value) const {
    const CURLcode code = curl_easy_setopt(easy_, option, value);
    if (code != CURLE_OK) Refused(code);
  }

 private:
  [[noreturn]] void Refused(CURLcode code) const;

  CURL* easy_;
  const char* client_;
};

// A connection straight to the server over the one protocol: failures described in
// errorBuffer (CURL_ERROR_SIZE bytes), no proxy (not even one from the environment), no signals,
// no wait for a hanging name lookup when the handle is cleaned up, and the connect time-out.
void SetDirectConnection(const CurlOptions& options, char* errorBuffer, const char* protocol,
                         long connectTimeoutSeconds);

// The server's certificate and host name are always checked; a named CA file (PEM) is trusted
// besides the system's authorities.
void SetPeerVerification(const CurlOptions& options, const std::string& caFile);

// A log-on with the user name and password; an empty user name leaves libcurl's default.
void SetLogon(const CurlOptions& options, const std::string& user, const std::string& password);

}  // namespace tavrisk
