#pragma once
// How the HTTP client reads the URL it is given: "HTTP://" in any letter case, the host up
// to the first "/" (maybe ending in ":port", else port 80), the path from that "/" on, query
// included, or "/" when there is none. The path is sent as it is, byte for byte. Where secure
// posts are allowed, "HTTPS://" is read the same way, with port 443 when none is given.

#include <optional>
#include <string>
#include <string_view>

namespace tavrisk {

struct HostPort {
  std::string name;  // without the port: "example.com", "[::1]"
  int port = 80;
};

struct HttpUrl {
  HostPort server;
  std::string hostText;  // the host as the URL writes it, port included when given
  std::string path;      // from the first "/" on, or "/"
  bool secure = false;   // "HTTPS://": sent over TLS
};

// Nothing when the URL does not start with "HTTP://" (or, when allowHttps, "HTTPS://") or
// cannot be sent: a control character anywhere (it would end the request line early), an
// empty host, a host that is no host name or bracketed address, a port that is no number
// from 1 to 65535.
[[nodiscard]] std::optional<HttpUrl> ParseHttpUrl(std::string_view url, bool allowHttps = false);

// True when the URL begins with the scheme ("https://"), in any letter case.
[[nodiscard]] bool StartsWithScheme(std::string_view url, std::string_view scheme);

// Where a redirect's Location leads from base (an HTTP URL as ParseHttpUrl takes it): an
// absolute "http(s)://…" as it stands, "//host/path" with base's scheme, "/path" on base's
// host, anything else beside base's last "/" (its query dropped). Nothing for an empty or
// unsendable location.
[[nodiscard]] std::optional<std::string> ResolveLocation(std::string_view base,
                                                         std::string_view location);

// "name" or "name:port" (a proxy address, the host part of a URL); nothing when unusable.
[[nodiscard]] std::optional<HostPort> ParseHostPort(std::string_view text, int defaultPort);

}  // namespace tavrisk
