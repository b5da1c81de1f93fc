#include "net/smtp_url.hpp"

#include <algorithm>

#include "transfer/http_url.hpp"

namespace tavrisk {

std::optional<std::string> SmtpUrl(std::string_view server) {
  const auto host = ParseHostPort(server, 25);
  if (!host) return std::nullopt;
  return "smtp://" + host->name + ":" + std::to_string(host->port);
}

bool IsSendableMailAddress(std::string_view address) {
  return std::none_of(address.begin(), address.end(), [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 || byte == 0x7F || c == '<' || c == '>';
  });
}

}  // namespace tavrisk
