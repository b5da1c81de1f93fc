#include "net/sftp_url.hpp"

#include "common/text_utils.hpp"
#include "transfer/http_url.hpp"

namespace tavrisk {

namespace {
constexpr std::string_view kScheme = "sftp://";
constexpr int kSshPort = 22;
}  // namespace

bool IsSftpServer(std::string_view server) {
  return StartsWithScheme(server, kScheme);
}

std::optional<std::string> SftpRootUrl(std::string_view server) {
  if (!IsSftpServer(server)) return std::nullopt;
  server.remove_prefix(kScheme.size());
  while (!server.empty() && server.back() == '/') server.remove_suffix(1);
  const auto host = ParseHostPort(server, kSshPort);
  if (!host) return std::nullopt;
  return std::string(kScheme) + host->name + ":" + std::to_string(host->port);
}

std::string SftpFileUrl(const std::string& rootUrl, std::string_view remoteName) {
  // An absolute name brings its own slash; "a/b" becomes the root plus "/~/a/b".
  if (!remoteName.empty() && remoteName.front() == '/')
    return rootUrl + PercentEncodePath(remoteName);
  return rootUrl + "/~/" + PercentEncodePath(remoteName);
}

}  // namespace tavrisk
