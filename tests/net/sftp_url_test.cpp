// The sftp:// addresses of the SFTP client: the server as typed on the site's FTP page, and a
// remote name from the user's home folder or, starting with "/", from the server's root.

#include <gtest/gtest.h>

#include "net/sftp_url.hpp"

namespace tavrisk {
namespace {

TEST(SftpUrl, TheServerAsTyped) {
  const struct {
    const char* server;
    std::optional<std::string> root;
  } cases[] = {
      {"sftp://files.example.com", "sftp://files.example.com:22"},
      {"SFTP://files.example.com:2222/", "sftp://files.example.com:2222"},
      {"sftp://127.0.0.1:40022", "sftp://127.0.0.1:40022"},
      {"sftp://files.example.com/upload", std::nullopt},  // the path is the site's Remote Path
      {"sftp://files.example.com:0", std::nullopt},
      {"sftp://", std::nullopt},
      {"files.example.com:22", std::nullopt},  // no scheme: an FTP server
      {"ftp://files.example.com", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.server);
    EXPECT_EQ(SftpRootUrl(c.server), c.root);
  }
  EXPECT_TRUE(IsSftpServer("sftp://h"));
  EXPECT_TRUE(IsSftpServer("Sftp://h"));
  EXPECT_FALSE(IsSftpServer("ftp://h"));
  EXPECT_FALSE(IsSftpServer("sftp.example.com"));
}

TEST(SftpUrl, RemoteNamesFromTheHomeOrTheRoot) {
  const struct {
    const char* name;
    const char* url;
  } cases[] = {
      {"incoming/my app.zip", "sftp://h:22/~/incoming/my%20app.zip"},
      {"README.TXT", "sftp://h:22/~/README.TXT"},
      {"/srv/upload/a.zip", "sftp://h:22/srv/upload/a.zip"},
      // Sent byte for byte: nothing libcurl would read as a query, a fragment or an escape.
      {"a?b#c%41.zip", "sftp://h:22/~/a%3Fb%23c%2541.zip"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(SftpFileUrl("sftp://h:22", c.name), c.url);
  }
}

}  // namespace
}  // namespace tavrisk
