#include "net/ftp_url.hpp"

#include <algorithm>

#include "common/text_utils.hpp"
#include "transfer/http_url.hpp"

namespace tavrisk {

std::optional<std::string> FtpRootUrl(std::string_view server) {
  // Servers are often typed as addresses: "ftp://host:port/" names the same server.
  if (StartsWithScheme(server, "ftp://")) server.remove_prefix(6);
  while (!server.empty() && server.back() == '/') server.remove_suffix(1);
  const auto host = ParseHostPort(server, 21);
  if (!host) return std::nullopt;
  return "ftp://" + host->name + ":" + std::to_string(host->port) + "/";
}

std::string FtpFileUrl(const std::string& rootUrl, std::string_view remoteName) {
  return rootUrl + PercentEncodePath(remoteName);
}

bool IsSendableFtpText(std::string_view text) {
  return std::none_of(text.begin(), text.end(), [](char c) {
    // Where char is signed, a UTF-8 byte such as 0xC3 would be negative and pass for a control
    // character.
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 || byte == 0x7F;
  });
}

}  // namespace tavrisk
