/*
 * Builds the header lines of a request and a readable preview made from the same lines, so the two
 * cannot drift apart. ProxyReadsRequest decides in both whether the request is worded for a proxy
 * or for the site itself.
 */
#include "transfer/http_request_text.hpp"

#include <sodium.h>

namespace tavrisk {

namespace {
constexpr const char* kProxyAuthorization = "Proxy-Authorization: Basic ";

std::string Base64(const std::string& bytes) {
  // The encoded length counts a closing NUL: 3 bytes need 5 characters here, of which 4 are text.
  std::string text(sodium_base64_ENCODED_LEN(bytes.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
  sodium_bin2base64(text.data(), text.size(), reinterpret_cast<const unsigned char*>(bytes.data()),
                    bytes.size(), sodium_base64_VARIANT_ORIGINAL);
  // Cuts off that NUL, which would otherwise end up inside the header line.
  text.resize(text.find('\0'));
  return text;
}
}  // namespace

bool ProxyReadsRequest(const HttpRequest& request, const HttpUrl& url) {
  return request.proxy && !url.secure;
}

std::vector<std::string> HttpHeaderLines(const HttpRequest& request, const HttpUrl& url) {
  const bool viaProxy = ProxyReadsRequest(request, url);
  std::vector<std::string> lines;
  // The direct form uses the host as the URL wrote it, so a port given there stays in the line.
  lines.push_back("Host: " + (viaProxy ? request.proxy->address : url.hostText));
  if (viaProxy && !request.proxy->user.empty()) {
    lines.push_back(kProxyAuthorization +
                    Base64(request.proxy->user + ":" + request.proxy->password));
  }
  if (!request.userAgent.empty()) lines.push_back("User-Agent: " + request.userAgent);
  if (!request.cookies.empty()) lines.push_back("Cookie: " + request.cookies);
  // A POST gets the empty "Accept:", which suppresses the library's own line.
  lines.push_back(request.method == HttpMethod::Get ? "Accept: */*" : "Accept:");
  lines.push_back("Connection: close");
  if (request.method == HttpMethod::Post) {
    lines.push_back("Content-Type: " + (request.contentType.empty()
                                            ? std::string("application/x-www-form-urlencoded")
                                            : request.contentType));
    // Counts the bytes of the body, which is sent unchanged.
    lines.push_back("Content-Length: " + std::to_string(request.body.size()));
    lines.push_back("Expect:");
  }
  if (viaProxy) lines.push_back("Proxy-Connection:");
  return lines;
}

std::optional<std::string> HttpRequestPreview(const HttpRequest& request) {
  const std::optional<HttpUrl> url = ParseHttpUrl(request.url, request.allowHttps);
  if (!url) return std::nullopt;
  std::string text = request.method == HttpMethod::Get ? "GET " : "POST ";
  // A proxy that reads the request needs the full URL to know where to go; a server reached
  // directly or through a tunnel gets only the path.
  text += (ProxyReadsRequest(request, *url) ? request.url : url->path) + " HTTP/1.1\r\n";
  for (std::string line : HttpHeaderLines(request, *url)) {
    if (line.back() == ':') continue;  // a line taken out, not sent
    // The whole encoded value is replaced, because Base64 can be decoded by anyone who sees the
    // preview.
    if (line.starts_with(kProxyAuthorization)) line = std::string(kProxyAuthorization) + "*";
    text += line + "\r\n";
  }
  text += "\r\n";
  if (request.method == HttpMethod::Post) text += request.body;
  return text;
}

}  // namespace tavrisk
