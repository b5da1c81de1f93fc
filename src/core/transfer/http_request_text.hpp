#pragma once
// An HTTP request of the run as it goes on the wire: the header lines the client sends, in
// their order, and the whole request as text for a preview.

#include <optional>
#include <string>
#include <vector>

#include "transfer/http_client.hpp"
#include "transfer/http_url.hpp"

namespace tavrisk {

// The proxy speaks HTTP with us (absolute target, Host and credentials of the proxy). Not so
// for an "HTTPS://" URL: the proxy only tunnels it, and the request is that of a direct one.
[[nodiscard]] bool ProxyReadsRequest(const HttpRequest& request, const HttpUrl& url);

// The request's header lines in the order they are sent. The transfer library puts its own
// lines (Host, Accept, Content-Length, ...) elsewhere and adds some (Accept to a POST, Expect,
// Proxy-Connection), so every line is ours and an empty "Name:" takes out one of the
// library's.
[[nodiscard]] std::vector<std::string> HttpHeaderLines(const HttpRequest& request,
                                                       const HttpUrl& url);

// The request line, the header lines that are sent, an empty line and the body, each line
// ended by CR LF, with the proxy's credentials shown as "*". Nothing for a URL that would
// not be sent.
[[nodiscard]] std::optional<std::string> HttpRequestPreview(const HttpRequest& request);

}  // namespace tavrisk
