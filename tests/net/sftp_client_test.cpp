// The FTP step's client against Debian's OpenSSH server over SFTP: log-on by a key file, the
// files arriving byte for byte, the size from the server's stat as a listing line the step
// reads, and the server's host key checked against known_hosts before the log-on: unknown
// keys only when trusted, a changed key never.

#include <gtest/gtest.h>

#include <random>

#include "net/curl_client_factory.hpp"
#include "net/sshd_server.hpp"
#include "run/listing_size.hpp"
#include "support/temp_dir.hpp"

namespace tavrisk {
namespace {

namespace fs = std::filesystem;
using testing::MakeSshKey;
using testing::OpenSshFingerprint;
using testing::ReadBytes;
using testing::Sshd;
using testing::SshUser;
using testing::TempDir;
using testing::WriteBytes;

class RecordingEvents final : public FtpEvents {
 public:
  void Trail(FtpDirection direction, const std::string& line) override {
    if (direction != FtpDirection::Information) trail.push_back(line);
  }
  void Error(int code, const std::string& text) override {
    errors.push_back(std::to_string(code) + " " + text);
  }
  void TransferStarted() override { ++started; }
  void TransferProgress(std::uint64_t bytes) override { progress = bytes; }
  void TransferEnded() override { ++ended; }
  void DirectoryEntry(const std::string& line) override { entries.push_back(line); }

  std::vector<std::string> trail;
  std::vector<std::string> errors;
  int started = 0;
  int ended = 0;
  std::uint64_t progress = 0;
  std::vector<std::string> entries;
};

class StepPump final : public Pump {
 public:
  std::function<void()> step;
  void RunPending() override {
    if (step) step();
  }
};

// Takes every new key, or none, and keeps what it was offered.
class AnsweringTrust final : public HostKeyTrust {
 public:
  explicit AnsweringTrust(bool answer) : answer_(answer) {}
  bool TrustNewKey(const HostKeyOffer& offer) override {
    offers.push_back(offer);
    return answer_;
  }
  std::vector<HostKeyOffer> offers;

 private:
  bool answer_;
};

std::string RandomBytes(std::size_t size) {
  std::mt19937 random(static_cast<unsigned>(size));
  std::string bytes(size, '\0');
  for (char& byte : bytes) byte = static_cast<char>(random());
  return bytes;
}

class SftpClientTest : public ::testing::Test {
 protected:
  SftpClientTest() {
    MakeSshKey(dir.path() / "host_key");
    MakeSshKey(dir.path() / "user_key");
    fs::copy_file(dir.path() / "user_key.pub", dir.path() / "authorized_keys");
    fs::create_directories(served);
  }

  FtpLogon Logon(const Sshd& server, HostKeyTrust* trust) const {
    FtpLogon logon{server.Address(), SshUser(), "", false, false};
    logon.keyFile = (dir.path() / "user_key").string();
    logon.knownHostsFile = knownHosts.string();
    logon.hostKeys = trust;
    logon.site = "Key Site";
    logon.stallSeconds = 20;
    return logon;
  }

  [[nodiscard]] std::string HostFingerprint() const {
    return OpenSshFingerprint(dir.path() / "host_key.pub");
  }

  TempDir dir;
  fs::path served = dir.path() / "served";
  fs::path knownHosts = dir.path() / "home" / "known_hosts";
  CurlClientFactory factory;
  std::unique_ptr<FtpClient> client = factory.NewFtpClient();
  RecordingEvents events;
  StepPump pump;
};

TEST_F(SftpClientTest, KeyLogOnUploadsByteForByteAndStatGivesTheSize) {
  const Sshd server(dir.path(), dir.path() / "host_key", dir.path() / "authorized_keys");
  AnsweringTrust trust(true);
  ASSERT_TRUE(client->Logon(Logon(server, &trust), events, pump).ok)
      << ::testing::PrintToString(events.errors) << server.ReadLog();
  struct Case {
    std::string name;
    std::size_t size;
    FtpTransferMode mode;
    std::string bytes;
  };
  const std::vector<Case> cases = {
      {"setup.zip", 700 * 1024, FtpTransferMode::Binary, RandomBytes(700 * 1024)},
      // The added text file: SFTP has no text mode, its line ends arrive as they are.
      {"My App.txt", 0, FtpTransferMode::Ascii, "line one\r\nline two\nno end\r"},
      {"empty.txt", 0, FtpTransferMode::Binary, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path local = dir.path() / "local" / c.name;
    WriteBytes(local, c.bytes);
    const std::string remote = (served / c.name).string();
    events.entries.clear();
    ASSERT_TRUE(client->Upload(local, remote, c.mode, events, pump).ok)
        << ::testing::PrintToString(events.errors);
    EXPECT_EQ(ReadBytes(served / c.name), c.bytes);
    // The progress shown ends at the file's size.
    if (!c.bytes.empty()) {
      EXPECT_EQ(events.progress, c.bytes.size());
    }
    ASSERT_TRUE(client->LongList(remote, events, pump).ok)
        << ::testing::PrintToString(events.errors);
    ASSERT_EQ(events.entries.size(), 1u);
    EXPECT_EQ(ListedFileSize(events.entries[0], remote), c.bytes.size()) << events.entries[0];
  }
  // One SSH connection for the session.
  const std::string log = server.ReadLog();
  EXPECT_EQ(log.find("Accepted publickey"), log.rfind("Accepted publickey")) << log;
  client->Logoff(events, pump);
}

TEST_F(SftpClientTest, AMissingRemoteFileOrFolderFailsWithTheServersReason) {
  const Sshd server(dir.path(), dir.path() / "host_key", dir.path() / "authorized_keys");
  AnsweringTrust trust(true);
  ASSERT_TRUE(client->Logon(Logon(server, &trust), events, pump).ok);
  WriteBytes(dir.path() / "a.zip", "PK");
  EXPECT_FALSE(client
                   ->Upload(dir.path() / "a.zip", (served / "no" / "a.zip").string(),
                            FtpTransferMode::Binary, events, pump)
                   .ok);
  EXPECT_FALSE(client->LongList((served / "none.zip").string(), events, pump).ok);
  EXPECT_TRUE(events.entries.empty());
  ASSERT_EQ(events.errors.size(), 2u);
  // The session goes on after a refused file.
  EXPECT_TRUE(client
                  ->Upload(dir.path() / "a.zip", (served / "a.zip").string(),
                           FtpTransferMode::Binary, events, pump)
                  .ok)
      << ::testing::PrintToString(events.errors);
}

TEST_F(SftpClientTest, AnUnknownHostKeyIsRefusedWithItsFingerprintUnlessTrusted) {
  const Sshd server(dir.path(), dir.path() / "host_key", dir.path() / "authorized_keys");
  AnsweringTrust refusing(false);
  const FtpResult refused = client->Logon(Logon(server, &refusing), events, pump);
  EXPECT_FALSE(refused.ok);
  EXPECT_EQ(refused.code, kHostKeyRefusedCode);
  EXPECT_NE(refused.message.find(HostFingerprint()), std::string::npos) << refused.message;
  ASSERT_EQ(refusing.offers.size(), 1u);
  EXPECT_EQ(refusing.offers[0].site, "Key Site");
  EXPECT_EQ(refusing.offers[0].host, server.Host());
  EXPECT_EQ(refusing.offers[0].keyType, "ssh-ed25519");
  EXPECT_EQ(refusing.offers[0].fingerprint, HostFingerprint());
  EXPECT_EQ(server.ReadLog().find("Accepted publickey"), std::string::npos);
  EXPECT_EQ(ReadBytes(knownHosts).find("ssh-ed25519"), std::string::npos);

  // No one to ask: refused as well.
  EXPECT_EQ(client->Logon(Logon(server, nullptr), events, pump).code, kHostKeyRefusedCode);

  // Trusted once, the key is known from then on.
  AnsweringTrust taking(true);
  ASSERT_TRUE(client->Logon(Logon(server, &taking), events, pump).ok)
      << ::testing::PrintToString(events.errors);
  client->Logoff(events, pump);
  EXPECT_EQ(taking.offers.size(), 1u);
  // Kept as OpenSSH keeps a server on another port than 22: its own tool finds it there.
  const std::string pub = ReadBytes(dir.path() / "host_key.pub");
  const std::string typeAndKey = pub.substr(0, pub.rfind(' '));
  EXPECT_EQ(ReadBytes(knownHosts),
            "[127.0.0.1]:" + std::to_string(server.port()) + " " + typeAndKey + "\n");
  const std::string found =
      testing::RunToEnd({testing::kSshKeygen, "-F", "[127.0.0.1]:" + std::to_string(server.port()),
                         "-f", knownHosts.string()});
  EXPECT_NE(found.find(typeAndKey), std::string::npos) << found;
  AnsweringTrust unasked(false);
  EXPECT_TRUE(client->Logon(Logon(server, &unasked), events, pump).ok);
  EXPECT_TRUE(unasked.offers.empty());
}

TEST_F(SftpClientTest, AChangedHostKeyAlwaysFails) {
  int port = 0;
  {
    const Sshd first(dir.path(), dir.path() / "host_key", dir.path() / "authorized_keys");
    port = first.port();
    AnsweringTrust taking(true);
    ASSERT_TRUE(client->Logon(Logon(first, &taking), events, pump).ok);
    client->Logoff(events, pump);
  }
  const std::string known = ReadBytes(knownHosts);
  // The same address now answers with another key.
  MakeSshKey(dir.path() / "other_host_key");
  fs::create_directories(dir.path() / "second");
  const Sshd second(dir.path() / "second", dir.path() / "other_host_key",
                    dir.path() / "authorized_keys", port);
  AnsweringTrust taking(true);
  const FtpResult result = client->Logon(Logon(second, &taking), events, pump);
  EXPECT_FALSE(result.ok);
  EXPECT_EQ(result.code, kHostKeyRefusedCode);
  EXPECT_NE(result.message.find("changed"), std::string::npos) << result.message;
  EXPECT_NE(result.message.find(OpenSshFingerprint(dir.path() / "other_host_key.pub")),
            std::string::npos)
      << result.message;
  EXPECT_TRUE(taking.offers.empty());
  EXPECT_EQ(ReadBytes(knownHosts), known);
  EXPECT_EQ(second.ReadLog().find("Accepted publickey"), std::string::npos);
}

TEST_F(SftpClientTest, EachPortOfAHostHasAKeyOfItsOwn) {
  fs::create_directories(dir.path() / "second");
  MakeSshKey(dir.path() / "other_host_key");
  const Sshd first(dir.path(), dir.path() / "host_key", dir.path() / "authorized_keys");
  const Sshd second(dir.path() / "second", dir.path() / "other_host_key",
                    dir.path() / "authorized_keys");
  AnsweringTrust taking(true);
  ASSERT_TRUE(client->Logon(Logon(first, &taking), events, pump).ok);
  // Another server of the same address: a key not known yet, not a changed one.
  ASSERT_TRUE(client->Logon(Logon(second, &taking), events, pump).ok)
      << ::testing::PrintToString(events.errors);
  ASSERT_EQ(taking.offers.size(), 2u);
  EXPECT_EQ(taking.offers[1].fingerprint, OpenSshFingerprint(dir.path() / "other_host_key.pub"));
  AnsweringTrust unasked(false);
  EXPECT_TRUE(client->Logon(Logon(first, &unasked), events, pump).ok);
  EXPECT_TRUE(client->Logon(Logon(second, &unasked), events, pump).ok);
  EXPECT_TRUE(unasked.offers.empty());
}

TEST_F(SftpClientTest, LogOnFailuresSayWhy) {
  const Sshd server(dir.path(), dir.path() / "host_key", dir.path() / "authorized_keys");
  AnsweringTrust taking(true);
  MakeSshKey(dir.path() / "stranger_key");
  struct Case {
    std::string name;
    std::string keyFile;
    int code;  // 0: any failure of the server's
  };
  const std::vector<Case> cases = {
      {"KeyNotAuthorized", (dir.path() / "stranger_key").string(), 0},
      {"KeyFileMissing", (dir.path() / "no_key").string(), 302},
      // This server takes keys only: a password log-on is refused, not passed.
      {"PasswordRefused", "", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FtpLogon logon = Logon(server, &taking);
    logon.keyFile = c.keyFile;
    if (c.keyFile.empty()) logon.password = "not the password";
    const FtpResult result = client->Logon(logon, events, pump);
    EXPECT_FALSE(result.ok);
    EXPECT_FALSE(result.message.empty());
    if (c.code != 0) {
      EXPECT_EQ(result.code, c.code);
    }
    EXPECT_NE(result.code, kHostKeyRefusedCode);
  }
  // Without a known_hosts file no key could be checked: no log-on.
  FtpLogon logon = Logon(server, &taking);
  logon.knownHostsFile.clear();
  EXPECT_EQ(client->Logon(logon, events, pump).code, kHostKeyRefusedCode);
}

TEST_F(SftpClientTest, AbortFromThePumpEndsAnUploadAtOnce) {
  const Sshd server(dir.path(), dir.path() / "host_key", dir.path() / "authorized_keys");
  AnsweringTrust taking(true);
  ASSERT_TRUE(client->Logon(Logon(server, &taking), events, pump).ok);
  WriteBytes(dir.path() / "big.bin", RandomBytes(64 * 1024 * 1024));
  pump.step = [&] {
    if (events.started > 0) client->Abort();
  };
  const FtpResult result = client->Upload(dir.path() / "big.bin", (served / "big.bin").string(),
                                          FtpTransferMode::Binary, events, pump);
  EXPECT_FALSE(result.ok);
  EXPECT_EQ(result.code, 301);
  pump.step = nullptr;
  // The connection is gone: a new log-on starts over.
  EXPECT_FALSE(client->LongList((served / "big.bin").string(), events, pump).ok);
}

}  // namespace
}  // namespace tavrisk
