#pragma once
// What the HTTP step (and the data file update and the BHS pages) ask of an HTTP client: one
// request, sent exactly as the step describes it, the reply read whole (up to a bound), errors as
// the texts the run log shows, and a cancel that works from the pump while the request waits.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/secret_memory.hpp"
#include "common/settings.hpp"
#include "common/user_text.hpp"
#include "transfer/pump.hpp"

namespace tavrisk {

enum class HttpMethod { Get, Post };

struct HttpProxy {
  ~HttpProxy() { WipeSecret(password); }  // each request's copy goes with it
  std::string address;                    // host, colon and port: "proxy:8080"
  std::string user;                       // empty: no Proxy-Authorization line
  std::string password;
};

struct HttpRequest {
  HttpMethod method = HttpMethod::Post;
  // As the step built it; must start with "HTTP://" in any letter case (or "HTTPS://" when
  // allowHttps), else the request fails with "Invalid URL" before anything is sent.
  std::string url;
  // "HTTPS://" URLs are sent over TLS, the server's certificate checked against the system's
  // trusted authorities and caFile (a PEM file; empty: none). The request bytes are those
  // of the same request over HTTP; a proxy is asked to open a tunnel (CONNECT) and its
  // credentials go to it alone.
  bool allowHttps = false;
  std::string caFile = {};
  // POST: the body bytes, sent as they are (the step ends each line with CR LF).
  std::string body;
  // POST: the body's media type; empty: application/x-www-form-urlencoded.
  std::string contentType;
  std::optional<HttpProxy> proxy;
  // Each wait (name lookup, connect, send, each read) fails with "Operation timed out" after
  // this many seconds without progress.
  int timeoutSeconds = 60;
  // The whole request, from the name lookup to the reply's last byte, fails with "Operation
  // timed out" after this many seconds: a peer that drips its reply cannot hold the caller.
  int deadlineSeconds = kDefaultTransferDeadlineSeconds;
  // Sent as the User-Agent line when not empty; by default no such line is sent.
  std::string userAgent;
  // Sent as the Cookie line when not empty: the cookies of the site's session ("a=1; b=2").
  std::string cookies;
  // The reply body is kept up to this many bytes; a longer one ends the transfer there
  // (the reply is marked truncated).
  std::size_t maxReplyBytes = 0;  // 0: kMaxHttpReplyBytes
};

// A proxy that refused the request's credentials (407) answered in the server's place: what
// the user is told, the same for a plain request, an HTTPS tunnel and the data file update.
inline constexpr int kProxyAuthenticationRequired = 407;
[[nodiscard]] inline std::string ProxyRefusedText(const std::string& proxyAddress) {
  return FillText(UserText("Proxy authentication failed: the proxy %1 answered 407 (check the "
                           "proxy user name and password in Settings)"),
                  {proxyAddress});
}

// The reply body is kept up to this many bytes unless the request says otherwise.
inline constexpr std::size_t kMaxHttpReplyBytes = 4 * 1024 * 1024;
// A reply whose header lines (trailers included) pass this many bytes fails.
inline constexpr std::size_t kMaxHttpHeaderBytes = 256 * 1024;

struct HttpReply {
  bool ok = false;
  // When !ok: "Invalid URL", "Operation timed out", "Operation has been canceled", "Error
  // resolving remote host", the system's socket error text ("Connection refused"), ...
  std::string error;
  int status = 0;
  std::string reason;  // the status line's words after the code ("Not Found"), when sent
  std::vector<std::string> setCookies;  // each Set-Cookie value of the reply, as sent
  std::string body;
  bool truncated = false;  // the body was longer than the request's limit: reading stopped
};

// The step's handlers of the client's events.
class HttpEvents {
 public:
  virtual ~HttpEvents() = default;
  // The request is about to be sent.
  virtual void Sending() = 0;
  // Bytes transferred so far (sent and received).
  virtual void Progress(std::uint64_t bytes) = 0;
  // A header line of a reply (an interim "100" reply's too), name and value trimmed.
  virtual void HeaderReceived(std::string_view /*name*/, std::string_view /*value*/) {}
  // Bytes of the reply body received so far (after any chunked coding is taken off).
  virtual void BodyReceived(std::uint64_t /*bytes*/) {}
};

class HttpClient {
 public:
  virtual ~HttpClient() = default;
  // Sends the request and reads the reply; while it waits it calls pump.RunPending().
  [[nodiscard]] virtual HttpReply Send(const HttpRequest& request, HttpEvents& events,
                                       Pump& pump) = 0;
  // Called from the pump (Skip, Cancel): the running Send ends at once with
  // "Operation has been canceled". Without a running Send it does nothing.
  virtual void Cancel() = 0;
};

}  // namespace tavrisk
