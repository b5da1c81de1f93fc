/*
 * Builds the libcurl address from the mail server the user typed, and screens envelope addresses
 * for characters that would break an SMTP command.
 */
#include "net/smtp_url.hpp"

#include <algorithm>

#include "transfer/http_url.hpp"

namespace tavrisk {

namespace {
constexpr std::string_view kSmtpScheme = "smtp://";
constexpr std::string_view kSmtpsScheme = "smtps://";
}  // namespace

std::optional<std::string> SmtpUrl(std::string_view server) {
  bool implicitTls = false;
  if (StartsWithScheme(server, kSmtpsScheme)) {
    implicitTls = true;
    server.remove_prefix(kSmtpsScheme.size());
  } else if (StartsWithScheme(server, kSmtpScheme)) {
    server.remove_prefix(kSmtpScheme.size());
  }
  // "smtps://host/" as a browser would write it; any other path is no server.
  if (server.size() > 1 && server.back() == '/') server.remove_suffix(1);
  const auto host = ParseHostPort(server, implicitTls ? kSmtpsPort : kSmtpPort);
  if (!host) return std::nullopt;
  if (host->port == kSmtpsPort) implicitTls = true;
  return std::string(implicitTls ? kSmtpsScheme : kSmtpScheme) + host->name + ":" +
         std::to_string(host->port);
}

// Compares letter case exactly, which is enough for SmtpUrl's results, as their scheme comes from
// the lower-case constants.
bool IsImplicitTlsUrl(std::string_view url) {
  return url.starts_with(kSmtpsScheme);
}

bool IsSendableMailAddress(std::string_view address) {
  return std::none_of(address.begin(), address.end(), [](char c) {
    // Where char is signed, bytes from 0x80 up are negative and would count as control characters
    // without this cast.
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 || byte == 0x7F || c == '<' || c == '>';
  });
}

}  // namespace tavrisk
