#include "common/web_address.hpp"

#include "common/cp1252.hpp"
#include "common/text_utils.hpp"
#include "common/user_text.hpp"

namespace tavrisk {

namespace {
constexpr const char* kWebSchemes[] = {"http", "https", "ftp"};

bool HasHost(std::string_view rest) {
  const auto end = rest.find_first_of("/?#");
  const std::string_view host = rest.substr(0, end);
  return !host.empty() && host.front() != ':' && host.front() != '@';
}
}  // namespace

std::optional<std::string> WebAddressToOpen(std::string_view address) {
  const std::string text = TrimSpaces(std::string(address));
  if (text.empty()) return std::nullopt;
  for (const char c : text) {
    const auto b = static_cast<unsigned char>(c);
    if (b <= ' ' || b == 127 || c == '\\') return std::nullopt;
  }
  if (const auto sep = text.find("://"); sep != std::string::npos) {
    const std::string_view scheme = std::string_view(text).substr(0, sep);
    for (const char* web : kWebSchemes)
      if (EqualsIgnoreCase(scheme, web) && HasHost(std::string_view(text).substr(sep + 3)))
        return text;
    return std::nullopt;
  }
  // Without a scheme: a host name, possibly with a port and a path. A colon before any dot
  // is a scheme of another kind ("mailto:", "javascript:", a drive letter).
  if (text.front() == '/' || text.front() == '.' || text.front() == '~') return std::nullopt;
  const auto colon = text.find(':');
  const auto dot = text.find('.');
  if (colon != std::string::npos && (dot == std::string::npos || colon < dot)) return std::nullopt;
  if (!HasHost(text)) return std::nullopt;
  return "http://" + text;
}

std::string CannotOpenMessage(std::string_view address) {
  return FillText(UserText("Cannot open \"%1\" in the web browser."), {address});
}

}  // namespace tavrisk
