// The server field of a site as the FTP client reads it.

#include "net/ftp_url.hpp"

#include <gtest/gtest.h>

namespace tavrisk {
namespace {

TEST(FtpRootUrl, TakesTheServerAsHostAndPortHoweverItIsTyped) {
  const struct {
    const char* server;
    std::optional<std::string> root;
  } cases[] = {
      {"ftp.example.com", "ftp://ftp.example.com:21/"},
      {"ftp.example.com:2121", "ftp://ftp.example.com:2121/"},
      {"ftp://ftp.example.com:2121", "ftp://ftp.example.com:2121/"},
      {"FTP://ftp.example.com", "ftp://ftp.example.com:21/"},
      {"ftp.example.com:2121/", "ftp://ftp.example.com:2121/"},
      {"ftp://127.0.0.1:2121/", "ftp://127.0.0.1:2121/"},
      // A folder after the host is no server name: the remote path says where files go.
      {"ftp://ftp.example.com/pub", std::nullopt},
      {"ftp.example.com:", std::nullopt},
      {"ftp://", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(FtpRootUrl(c.server), c.root) << c.server;
}

}  // namespace
}  // namespace tavrisk
