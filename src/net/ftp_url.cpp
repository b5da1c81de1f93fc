#include "net/ftp_url.hpp"

#include <algorithm>

#include "net/http_url.hpp"

namespace tavrisk {
namespace {

bool IsPlain(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '.' || c == '_' || c == '~' || c == '/';
}

}  // namespace

std::optional<std::string> FtpRootUrl(std::string_view server) {
  const auto host = ParseHostPort(server, 21);
  if (!host) return std::nullopt;
  return "ftp://" + host->name + ":" + std::to_string(host->port) + "/";
}

std::string FtpFileUrl(const std::string& rootUrl, std::string_view remoteName) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string url = rootUrl;
  for (const char c : remoteName) {
    const auto byte = static_cast<unsigned char>(c);
    if (IsPlain(byte)) {
      url += c;
    } else {
      url += '%';
      url += kHex[byte >> 4];
      url += kHex[byte & 0x0F];
    }
  }
  return url;
}

bool IsSendableFtpText(std::string_view text) {
  return std::none_of(text.begin(), text.end(), [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 || byte == 0x7F;
  });
}

}  // namespace tavrisk
