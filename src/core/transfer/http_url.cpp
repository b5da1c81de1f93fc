/*
 * Splits URLs into host, port and path, and resolves links against a page's URL. ParseHttpUrl
 * checks the scheme and control characters, then leaves the host part to ParseHostPort, which
 * takes off the port and has IsHostName check the rest. ResolveLocation works on text alone and
 * does not check the host of its result.
 */
#include "transfer/http_url.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace tavrisk {
namespace {

// The cast matters: where char is signed, bytes above 127 would be negative and count as below
// 0x20.
bool IsControl(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return byte < 0x20 || byte == 0x7F;
}

bool IsAsciiAlnum(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// Only what a name server or an address literal can answer to: anything else (a user name
// with "@", blanks, bytes above 127) would change what the transfer library connects to.
bool IsHostName(std::string_view name) {
  if (name.empty()) return false;
  // A bracketed address needs at least one character inside, hence the size of 3; only hex digits,
  // colons and dots may stand there.
  if (name.front() == '[') {
    if (name.size() < 3 || name.back() != ']') return false;
    return std::all_of(name.begin() + 1, name.end() - 1, [](char c) {
      return std::isxdigit(static_cast<unsigned char>(c)) != 0 || c == ':' || c == '.';
    });
  }
  return std::all_of(name.begin(), name.end(),
                     [](char c) { return IsAsciiAlnum(c) || c == '-' || c == '.' || c == '_'; });
}

}  // namespace

// The scheme must be passed in lower case, since only the URL's letters are folded.
bool StartsWithScheme(std::string_view url, std::string_view scheme) {
  if (url.size() < scheme.size()) return false;
  for (std::size_t i = 0; i < scheme.size(); ++i) {
    char c = url[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != scheme[i]) return false;
  }
  return true;
}

std::optional<HostPort> ParseHostPort(std::string_view text, int defaultPort) {
  HostPort result;
  result.port = defaultPort;
  std::string_view name = text;
  // The last colon starts the port, unless it lies inside a bracketed address.
  const std::size_t colon = text.rfind(':');
  // In "[::1]:8080" no bracket follows the last colon, so 8080 is the port; in "[::1]" one does,
  // so the whole text is the name and the default port stays.
  if (colon != std::string_view::npos && text.find(']', colon) == std::string_view::npos) {
    const std::string_view digits = text.substr(colon + 1);
    int port = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), port);
    // The number must use up all the digits: "80a" stops early and is refused, as are an empty
    // port, "0" and "65536".
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size() ||
        port < 1 || port > 65535) {
      return std::nullopt;
    }
    result.port = port;
    name = text.substr(0, colon);
  }
  if (!IsHostName(name)) return std::nullopt;
  result.name = std::string(name);
  return result;
}

std::optional<HttpUrl> ParseHttpUrl(std::string_view url, bool allowHttps) {
  const bool secure = allowHttps && StartsWithScheme(url, "https://");
  if (!secure && !StartsWithScheme(url, "http://")) return std::nullopt;
  if (std::any_of(url.begin(), url.end(), IsControl)) return std::nullopt;
  const std::string_view rest = url.substr(secure ? 8 : 7);
  const std::size_t slash = rest.find('/');
  const std::string_view host = rest.substr(0, slash);
  auto server = ParseHostPort(host, secure ? 443 : 80);
  if (!server) return std::nullopt;
  HttpUrl result;
  result.server = std::move(*server);
  result.hostText = std::string(host);
  result.path = slash == std::string_view::npos ? "/" : std::string(rest.substr(slash));
  result.secure = secure;
  return result;
}

std::optional<std::string> ResolveLocation(std::string_view base, std::string_view location) {
  while (!location.empty() && (location.front() == ' ' || location.front() == '\t'))
    location.remove_prefix(1);
  while (!location.empty() && (location.back() == ' ' || location.back() == '\t'))
    location.remove_suffix(1);
  if (location.empty() || std::any_of(location.begin(), location.end(), IsControl))
    return std::nullopt;
  if (StartsWithScheme(location, "http://") || StartsWithScheme(location, "https://"))
    return std::string(location);
  const bool secure = StartsWithScheme(base, "https://");
  const std::string_view scheme = secure ? "https:" : "http:";
  if (location.starts_with("//")) return std::string(scheme) + std::string(location);
  // Skips the scheme and its two slashes; a base shorter than that would make substr throw, so
  // base must be a full HTTP URL.
  const std::string_view rest = base.substr(scheme.size() + 2);
  const std::size_t slash = rest.find('/');
  // Without a slash, slash is npos and the minimum takes the whole rest as the host.
  const std::string origin(base.substr(0, scheme.size() + 2 + std::min(slash, rest.size())));
  if (location.front() == '/') return origin + std::string(location);
  std::string_view path = slash == std::string_view::npos ? "/" : rest.substr(slash);
  // The query goes first, so that a "/" inside it is not taken for the path's last one.
  path = path.substr(0, path.find_first_of("?#"));
  return origin + std::string(path.substr(0, path.rfind('/') + 1)) + std::string(location);
}

}  // namespace tavrisk
