#include "net/curl_http_client.hpp"

#include "common/cp1252.hpp"

#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <exception>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "net/curl_error_text.hpp"
#include "net/curl_handles.hpp"
#include "net/curl_options.hpp"
#include "transfer/http_request_text.hpp"
#include "transfer/http_url.hpp"

namespace tavrisk {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kPollMilliseconds = 50;
constexpr const char* kCanceled = "Operation has been canceled";
constexpr const char* kTimedOut = "Operation timed out";

HttpReply Failed(std::string error) {
  HttpReply reply;
  reply.error = std::move(error);
  return reply;
}

// What the callbacks share with the waiting loop.
struct Transfer {
  Transfer(HttpEvents& e, std::size_t limit) : events(e), maxBody(limit) {}
  HttpEvents& events;
  std::size_t maxBody;
  std::string body;
  std::string reason;  // the last status line's words
  std::vector<std::string> setCookies;
  std::uint64_t bodyBytes = 0;  // received, kept or not
  bool truncated = false;       // the body passed maxBody: reading stopped there
  std::size_t headerBytes = 0;  // of the header lines and trailers
  bool headersTooLong = false;
  std::uint64_t bytesMoved = 0;    // on the wire, both ways, headers included
  Clock::time_point lastProgress;  // the last byte moved or step taken
  std::exception_ptr failure;      // thrown by an event handler inside a callback

  void Moved(std::size_t bytes) {
    bytesMoved += bytes;
    lastProgress = Clock::now();
  }
};

std::size_t WriteBody(char* data, std::size_t size, std::size_t count, void* user) {
  auto& transfer = *static_cast<Transfer*>(user);
  const std::size_t bytes = size * count;
  const std::size_t room = transfer.maxBody - transfer.body.size();
  transfer.body.append(data, std::min(bytes, room));
  transfer.bodyBytes += bytes;
  if (bytes > room) {
    // The rest is not read at all: an endless reply ends here.
    transfer.truncated = true;
    return 0;
  }
  return bytes;
}

std::string_view Trimmed(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

// One header line of a reply (the status line and the empty line are no header fields).
std::size_t HeaderLine(char* data, std::size_t size, std::size_t count, void* user) {
  auto& transfer = *static_cast<Transfer*>(user);
  const std::size_t bytes = size * count;
  transfer.headerBytes += bytes;
  if (transfer.headerBytes > kMaxHttpHeaderBytes) {
    transfer.headersTooLong = true;
    return 0;
  }
  const std::string_view line(data, bytes);
  // "HTTP/1.1 404 Not Found": the last reply's words (an interim 100 has its own line).
  if (line.starts_with("HTTP/")) {
    const std::size_t code = line.find(' ');
    const std::size_t words = code == std::string_view::npos ? code : line.find(' ', code + 1);
    transfer.reason =
        words == std::string_view::npos ? std::string() : std::string(Trimmed(line.substr(words)));
    return bytes;
  }
  const std::size_t colon = line.find(':');
  if (colon == std::string_view::npos) return bytes;
  if (EqualsIgnoreCase(Trimmed(line.substr(0, colon)), "Set-Cookie"))
    transfer.setCookies.emplace_back(Trimmed(line.substr(colon + 1)));
  try {
    transfer.events.HeaderReceived(Trimmed(line.substr(0, colon)), Trimmed(line.substr(colon + 1)));
  } catch (...) {
    transfer.failure = std::current_exception();
    return 0;  // ends the transfer; the loop rethrows
  }
  return bytes;
}

int CountBytes(CURL*, curl_infotype type, char*, std::size_t size, void* user) {
  switch (type) {
    case CURLINFO_HEADER_IN:
    case CURLINFO_HEADER_OUT:
    case CURLINFO_DATA_IN:
    case CURLINFO_DATA_OUT:
      static_cast<Transfer*>(user)->Moved(size);
      break;
    case CURLINFO_SSL_DATA_IN:
    case CURLINFO_SSL_DATA_OUT:
      // The TLS handshake is progress for the time-out, not bytes of the request.
      static_cast<Transfer*>(user)->Moved(0);
      break;
    default:
      break;
  }
  return 0;
}

// The name was looked up: the connect wait begins.
int SocketOpened(void* user, curl_socket_t, curlsocktype) {
  static_cast<Transfer*>(user)->Moved(0);
  return CURL_SOCKOPT_OK;
}

// Connected: the request is about to be sent.
int BeforeRequest(void* user, char*, char*, int, int) {
  auto& transfer = *static_cast<Transfer*>(user);
  transfer.Moved(0);
  try {
    transfer.events.Sending();
  } catch (...) {
    transfer.failure = std::current_exception();
    return CURL_PREREQFUNC_ABORT;
  }
  return CURL_PREREQFUNC_OK;
}

// Everything about the request except the callbacks' state.
void Configure(const CurlOptions& options, const HttpRequest& request, const HttpUrl& url,
               const std::optional<HostPort>& proxy, const curl_slist* headers,
               long timeoutSeconds) {
  // A peer that drips its reply is cut off at the request's deadline, whatever each wait.
  options.Set(CURLOPT_TIMEOUT, static_cast<long>(std::max(1, request.deadlineSeconds)));
  // libcurl connects to this address; what is sent as target and Host is set apart, as given.
  const char* scheme = url.secure ? "https" : "http";
  const std::string connectUrl =
      std::string(scheme) + "://" + url.server.name + ":" + std::to_string(url.server.port) + "/";
  options.Set(CURLOPT_URL, connectUrl.c_str());
  options.Set(CURLOPT_PROTOCOLS_STR, scheme);
  const bool proxyReads = ProxyReadsRequest(request, url);
  options.Set(CURLOPT_REQUEST_TARGET, proxyReads ? request.url.c_str() : url.path.c_str());
  if (url.secure) {
    // The checks stay on whatever the environment says; a named CA file is trusted too.
    SetPeerVerification(options, request.caFile);
  }
  options.Set(CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_1));
  options.Set(CURLOPT_HTTPHEADER, headers);
  if (request.method == HttpMethod::Post) {
    options.Set(CURLOPT_POST, 1L);
    options.Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
    options.Set(CURLOPT_POSTFIELDS, request.body.data());  // not copied: lives through Send
  } else {
    options.Set(CURLOPT_HTTPGET, 1L);
  }
  // An empty proxy also keeps libcurl from taking one from the environment; an empty
  // no-proxy list keeps the environment from exempting any host.
  options.Set(CURLOPT_PROXY, "");
  if (proxy) {
    const std::string proxyUrl = "http://" + proxy->name + ":" + std::to_string(proxy->port);
    options.Set(CURLOPT_PROXY, proxyUrl.c_str());
    options.Set(CURLOPT_PROXYTYPE, static_cast<long>(CURLPROXY_HTTP));
    options.Set(CURLOPT_NOPROXY, "");
    if (url.secure) {
      // Through a tunnel: our header lines go to the server only, the credentials to the
      // proxy only.
      options.Set(CURLOPT_HTTPPROXYTUNNEL, 1L);
      options.Set(CURLOPT_HEADEROPT, static_cast<long>(CURLHEADER_SEPARATE));
      if (!request.proxy->user.empty()) {
        options.Set(CURLOPT_PROXYUSERNAME, request.proxy->user.c_str());
        options.Set(CURLOPT_PROXYPASSWORD, request.proxy->password.c_str());
        options.Set(CURLOPT_PROXYAUTH, static_cast<long>(CURLAUTH_BASIC));
      }
    }
  }
  // The loop keeps each wait's time-out; libcurl's own connect limit (300 s by default)
  // must not come first, with room for both the name lookup and the connect.
  options.Set(CURLOPT_CONNECTTIMEOUT, 2 * timeoutSeconds + 1);
  options.Set(CURLOPT_NOSIGNAL, 1L);
  options.Set(CURLOPT_FORBID_REUSE, 1L);
  // Cancel must not wait for a name lookup that hangs.
  options.Set(CURLOPT_QUICK_EXIT, 1L);
}

}  // namespace

CurlHttpClient::CurlHttpClient() {
  EnsureCurlStarted();
}

void CurlHttpClient::Cancel() {
  if (activeMulti_ == nullptr) return;
  canceled_ = true;
  curl_multi_wakeup(activeMulti_);
}

HttpReply CurlHttpClient::Send(const HttpRequest& request, HttpEvents& events, Pump& pump) {
  const auto url = ParseHttpUrl(request.url, request.allowHttps);
  if (!url) return Failed("Invalid URL");
  std::optional<HostPort> proxy;
  if (request.proxy) {
    proxy = ParseHostPort(request.proxy->address, 80);
    // No name server could answer to it.
    if (!proxy) return Failed("Error resolving remote host");
  }
  const long timeoutSeconds = std::max(1, request.timeoutSeconds);
  const auto timeout = std::chrono::seconds(timeoutSeconds);

  // Declared before the handles: libcurl may call back and write the error text until they
  // are cleaned up.
  Transfer transfer(events,
                    request.maxReplyBytes == 0 ? kMaxHttpReplyBytes : request.maxReplyBytes);
  char errorBuffer[CURL_ERROR_SIZE] = {};
  CurlSlist headers;
  for (const std::string& line : HttpHeaderLines(request, *url)) {
    curl_slist* longer = curl_slist_append(headers.get(), line.c_str());
    if (longer == nullptr) throw std::bad_alloc();
    static_cast<void>(headers.release());  // now part of longer
    headers.reset(longer);
  }
  CurlEasy easy(curl_easy_init());
  if (!easy) throw std::runtime_error("The HTTP client could not be created");
  const ReusedMulti multi;

  const CurlOptions options(easy.get(), "HTTP client");
  Configure(options, request, *url, proxy, headers.get(), timeoutSeconds);
  options.Set(CURLOPT_ERRORBUFFER, errorBuffer);
  options.Set(CURLOPT_WRITEFUNCTION, WriteBody);
  options.Set(CURLOPT_WRITEDATA, &transfer);
  options.Set(CURLOPT_HEADERFUNCTION, HeaderLine);
  options.Set(CURLOPT_HEADERDATA, &transfer);
  options.Set(CURLOPT_VERBOSE, 1L);  // feeds CountBytes; it prints nothing itself
  options.Set(CURLOPT_DEBUGFUNCTION, CountBytes);
  options.Set(CURLOPT_DEBUGDATA, &transfer);
  options.Set(CURLOPT_SOCKOPTFUNCTION, SocketOpened);
  options.Set(CURLOPT_SOCKOPTDATA, &transfer);
  options.Set(CURLOPT_PREREQFUNCTION, BeforeRequest);
  options.Set(CURLOPT_PREREQDATA, &transfer);

  transfer.lastProgress = Clock::now();
  const CurlMultiAttachment attachment(multi.get(), easy.get());
  struct Waiting {
    CurlHttpClient& client;
    explicit Waiting(CurlHttpClient& c, CURLM* multi) : client(c) {
      client.activeMulti_ = multi;
      client.canceled_ = false;
    }
    ~Waiting() { client.activeMulti_ = nullptr; }
    Waiting(const Waiting&) = delete;
    Waiting& operator=(const Waiting&) = delete;
  } waiting(*this, multi.get());

  std::uint64_t reported = 0;
  std::uint64_t reportedBody = 0;
  std::optional<CURLcode> result;
  while (true) {
    int running = 0;
    const CURLMcode code = curl_multi_perform(multi.get(), &running);
    if (transfer.failure) std::rethrow_exception(transfer.failure);
    if (code != CURLM_OK) return Failed(curl_multi_strerror(code));
    if (transfer.bytesMoved != reported) {
      reported = transfer.bytesMoved;
      events.Progress(reported);
    }
    if (transfer.bodyBytes != reportedBody) {
      reportedBody = transfer.bodyBytes;
      events.BodyReceived(reportedBody);
    }
    result = FinishedResult(multi.get());
    if (result) break;
    if (canceled_) return Failed(kCanceled);
    if (Clock::now() - transfer.lastProgress >= timeout) return Failed(kTimedOut);
    const CURLMcode polled = curl_multi_poll(multi.get(), nullptr, 0, kPollMilliseconds, nullptr);
    if (polled != CURLM_OK) return Failed(curl_multi_strerror(polled));
    pump.RunPending();
    if (canceled_) return Failed(kCanceled);
  }

  if (transfer.headersTooLong)
    return Failed("The server's reply headers are longer than " +
                  std::to_string(kMaxHttpHeaderBytes / 1024) + " KiB");
  // The reply was cut at its bound: what came is the reply, marked truncated.
  if (*result == CURLE_WRITE_ERROR && transfer.truncated) result = CURLE_OK;
  if (*result == CURLE_UNSUPPORTED_PROTOCOL || *result == CURLE_WEIRD_SERVER_REPLY) {
    // The URL passed its checks before anything was sent: what failed is the server's answer.
    return Failed(std::string("The server's reply is no HTTP reply") +
                  (errorBuffer[0] != '\0' ? std::string(" (") + errorBuffer + ")" : std::string()));
  }
  if (*result != CURLE_OK) {
    // An HTTPS request's tunnel refused by the proxy for its credentials: the same words as
    // the proxy's refusal of a plain request, not the library's "CONNECT tunnel failed".
    long connectCode = 0;
    if (request.proxy &&
        curl_easy_getinfo(easy.get(), CURLINFO_HTTP_CONNECTCODE, &connectCode) == CURLE_OK &&
        connectCode == kProxyAuthenticationRequired)
      return Failed(ProxyRefusedText(request.proxy->address));
    return Failed(CurlFailureText(easy.get(), *result, errorBuffer));
  }
  HttpReply reply;
  reply.ok = true;
  long status = 0;
  curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
  reply.status = static_cast<int>(status);
  reply.reason = std::move(transfer.reason);
  reply.setCookies = std::move(transfer.setCookies);
  reply.body = std::move(transfer.body);
  reply.truncated = transfer.truncated;
  return reply;
}

}  // namespace tavrisk
