// The known_hosts lines the SFTP client keeps, in OpenSSH's form: the host's pattern (with the
// port unless it is 22), the key's type as its wire form names it, the key in base64.

#include <gtest/gtest.h>

#include "net/host_key_fingerprint.hpp"
#include "net/known_hosts.hpp"
#include "support/temp_dir.hpp"

namespace tavrisk {
namespace {

// An ed25519 public key as ssh-keygen wrote it.
constexpr const char* kKey = "AAAAC3NzaC1lZDI1NTE5AAAAIHXRgTeX3VvGafVGX3q9B9m5U8tRSeq/ux3zc6MpBW8z";

TEST(KnownHosts, PatternsAsOpenSshWritesThem) {
  const struct {
    const char* host;
    int port;
    const char* pattern;
  } cases[] = {
      {"files.example.com", 22, "files.example.com"},
      {"files.example.com", 2222, "[files.example.com]:2222"},
      {"127.0.0.1", 40022, "[127.0.0.1]:40022"},
      {"[::1]", 2222, "[::1]:2222"},
      {"[::1]", 22, "::1"},
  };
  for (const auto& c : cases) EXPECT_EQ(KnownHostsPattern(c.host, c.port), c.pattern) << c.host;
}

TEST(KnownHosts, TheLineNamesTheKeysOwnType) {
  const std::string blob = KeyBlobFromBase64(kKey);
  ASSERT_FALSE(blob.empty());
  EXPECT_EQ(KeyBlobType(blob), "ssh-ed25519");
  EXPECT_EQ(KnownHostsLine("127.0.0.1", 2222, blob),
            std::string("[127.0.0.1]:2222 ssh-ed25519 ") + kKey + "\n");
  for (const std::string& bad : {std::string(), std::string("\0\0\0", 3),
                                 std::string("\0\0\0\x20short", 9), std::string("\0\0\0\x01\n", 5)})
    EXPECT_EQ(KeyBlobType(bad), std::nullopt);
}

TEST(KnownHosts, LinesAreAppendedToWhatIsThere) {
  const testing::TempDir dir;
  const auto file = dir.path() / "home" / "known_hosts";
  testing::WriteBytes(file, "old.example.com ssh-ed25519 AAAA\n");
  ASSERT_TRUE(AppendKnownHost(file, "[a]:2 ssh-ed25519 BBBB\n"));
  EXPECT_EQ(testing::ReadBytes(file), "old.example.com ssh-ed25519 AAAA\n[a]:2 ssh-ed25519 BBBB\n");
  const auto fresh = dir.path() / "new" / "known_hosts";
  ASSERT_TRUE(AppendKnownHost(fresh, "x ssh-ed25519 CCCC\n"));
  EXPECT_EQ(std::filesystem::status(fresh).permissions() & std::filesystem::perms::all,
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  EXPECT_FALSE(AppendKnownHost(dir.path() / "home" / "known_hosts" / "inside", "x\n"));
}

}  // namespace
}  // namespace tavrisk
