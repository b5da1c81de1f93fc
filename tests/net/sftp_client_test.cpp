// The FTP step's client against Debian's OpenSSH server over SFTP: log-on by a key file or by
// a password, the files arriving byte for byte, the size from the server's stat as a listing line
// the step reads, and the server's host key checked against known_hosts before the log-on: unknown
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
using testing::SshPasswordUser;
using testing::SshUser;
using testing::TempDir;
using testing::WriteBytes;

// Runs the curl SFTP client against SSH servers started on temporary folders and checks both ends:
// what the client returns and tells its events, and what the server logged and stored. A test
// prepares the key files, starts the server with them, logs on and then transfers or lists. The
// fixture keeps one client, recorder, pump and known_hosts path, so a host key taken at one log-on
// is known at the next within the same test. Recorded errors and listing lines pile up until a
// test clears them. A derived fixture swaps the key log-on for a password.
class RecordingEvents final : public FtpEvents {
 public:
  void Trail(FtpDirection direction, const std::string& line) override {
    // Information lines go only into everything, which keeps trail to the exchange itself while
    // the search for a leaked password still sees them.
    if (direction != FtpDirection::Information) trail.push_back(line);
    everything += line + "\n";
  }
  void Error(int code, const std::string& text) override {
    // Code and text become one string, so a failed assertion can print the whole list of errors.
    errors.push_back(std::to_string(code) + " " + text);
    everything += errors.back() + "\n";
  }
  void TransferStarted() override { ++started; }
  // Overwritten at each call and never reset, so it holds the last value told, even one from an
  // earlier upload.
  void TransferProgress(std::uint64_t bytes) override { progress = bytes; }
  void TransferEnded() override { ++ended; }
  void DirectoryEntry(const std::string& line) override { entries.push_back(line); }

  std::vector<std::string> trail;
  std::vector<std::string> errors;
  int started = 0;
  int ended = 0;
  std::uint64_t progress = 0;
  std::vector<std::string> entries;
  std::string everything;  // every line told, libcurl's own notes among them
};

class StepPump final : public Pump {
 public:
  // A test's hook into the client's waiting: whatever is set here runs each time the client pumps.
  // Calling an empty std::function would throw, hence the check in RunPending.
  std::function<void()> step;
  void RunPending() override {
    if (step) step();
  }
};

// Takes every new key, or none, and keeps what it was offered.
class AnsweringTrust final : public HostKeyTrust {
 public:
  explicit AnsweringTrust(bool answer) : answer_(answer) {}
  // The offer is kept whatever the answer, so an empty list means the client never asked.
  bool TrustNewKey(const HostKeyOffer& offer) override {
    offers.push_back(offer);
    return answer_;
  }
  std::vector<HostKeyOffer> offers;

 private:
  bool answer_;
};

std::string RandomBytes(std::size_t size) {
  // Seeded with the size, so the same size gives the same bytes on every run and a failure can be
  // repeated. Each number drawn gives one byte, its lowest, and any byte value can occur, line
  // ends and zeros included.
  std::mt19937 random(static_cast<unsigned>(size));
  std::string bytes(size, '\0');
  for (char& byte : bytes) byte = static_cast<char>(random());
  return bytes;
}

class SftpClientTest : public ::testing::Test {
 protected:
  // The members are initialised before this body runs, so the folder and its paths are ready. The
  // host key identifies the server and the user key logs on.
  SftpClientTest() {
    MakeSshKey(dir.path() / "host_key");
    MakeSshKey(dir.path() / "user_key");
    // Makes the user key the only one the server accepts; a test that wants another replaces this
    // file before it starts the server.
    fs::copy_file(dir.path() / "user_key.pub", dir.path() / "authorized_keys");
    fs::create_directories(served);
  }

  // The log-on by key that the tests start from. They copy it and change single fields, such as
  // the key file, the password or the known_hosts path.
  FtpLogon Logon(const Sshd& server, HostKeyTrust* trust) const {
    FtpLogon logon{server.Address(), SshUser(), "", false, false};
    logon.keyFile = (dir.path() / "user_key").string();
    logon.knownHostsFile = knownHosts.string();
    logon.hostKeys = trust;
    logon.site = "Key Site";
    logon.stallSeconds = 20;
    return logon;
  }

  // Taken from the public key file, not from the client, so it can serve as the expected value for
  // what the client shows.
  [[nodiscard]] std::string HostFingerprint() const {
    return OpenSshFingerprint(dir.path() / "host_key.pub");
  }

  // Must stay the first member, because the two paths below are built from it. In the same way the
  // factory comes before the client it makes.
  TempDir dir;
  fs::path served = dir.path() / "served";
  // The fixture doesn't create this file, so each test starts with no host key known.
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
  // The archive has 716,800 bytes, too many for one write, so the pieces must join up without a
  // gap. The other two cover mixed line ends and a file with no content.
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
    // The server runs on this machine, so the remote path is a local one too and the stored file
    // can be read back directly.
    const std::string remote = (served / c.name).string();
    // Drops the listing line of the case before, so that the count of one below speaks for this
    // file alone.
    events.entries.clear();
    ASSERT_TRUE(client->Upload(local, remote, c.mode, events, pump).ok)
        << ::testing::PrintToString(events.errors);
    EXPECT_EQ(ReadBytes(served / c.name), c.bytes);
    // The progress shown ends at the file's size.
    if (!c.bytes.empty()) {
      // Left out for the empty file: progress isn't reset between cases and may still hold the 26
      // bytes of the text file before it.
      EXPECT_EQ(events.progress, c.bytes.size());
    }
    ASSERT_TRUE(client->LongList(remote, events, pump).ok)
        << ::testing::PrintToString(events.errors);
    ASSERT_EQ(events.entries.size(), 1u);
    EXPECT_EQ(ListedFileSize(events.entries[0], remote), c.bytes.size()) << events.entries[0];
  }
  // One SSH connection for the session.
  const std::string log = server.ReadLog();
  // The first and the last match lie at the same place, so the log doesn't hold a second one: the
  // uploads and listings shared one log-on.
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
  // One error for each of the two refused calls, and none from the log-on.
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
  // A refused key must not be stored, or the next log-on would take it as known.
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
  // A public key line is type, key and comment, parted by spaces. Cutting at the last space drops
  // the comment, which known_hosts doesn't need.
  const std::string typeAndKey = pub.substr(0, pub.rfind(' '));
  // Compares the whole file, which shows that the key was written once and that the two refusals
  // before left nothing behind.
  EXPECT_EQ(ReadBytes(knownHosts),
            "[127.0.0.1]:" + std::to_string(server.port()) + " " + typeAndKey + "\n");
  // ssh-keygen -F looks a host up in the file given with -f and prints the entries it finds, so
  // this checks the format with a reader other than the client.
  const std::string found =
      testing::RunToEnd({testing::kSshKeygen, "-F", "[127.0.0.1]:" + std::to_string(server.port()),
                         "-f", knownHosts.string()});
  EXPECT_NE(found.find(typeAndKey), std::string::npos) << found;
  AnsweringTrust unasked(false);
  // This trust would refuse if asked, so the log-on can succeed only because the key was found in
  // known_hosts.
  EXPECT_TRUE(client->Logon(Logon(server, &unasked), events, pump).ok);
  EXPECT_TRUE(unasked.offers.empty());
}

TEST_F(SftpClientTest, AChangedHostKeyAlwaysFails) {
  // Declared outside the block because the second server must take over the very same port, the
  // port being part of the known_hosts entry.
  int port = 0;
  {
    const Sshd first(dir.path(), dir.path() / "host_key", dir.path() / "authorized_keys");
    port = first.port();
    AnsweringTrust taking(true);
    ASSERT_TRUE(client->Logon(Logon(first, &taking), events, pump).ok);
    client->Logoff(events, pump);
  }
  // Kept to show below that the refused key neither replaced the known one nor was added beside
  // it.
  const std::string known = ReadBytes(knownHosts);
  // The same address now answers with another key.
  MakeSshKey(dir.path() / "other_host_key");
  fs::create_directories(dir.path() / "second");
  const Sshd second(dir.path() / "second", dir.path() / "other_host_key",
                    dir.path() / "authorized_keys", port);
  AnsweringTrust taking(true);
  // The trust would say yes to a new key. The refusal therefore shows that a changed key is not
  // put to it at all.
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
  // One offer for each server, in the order of the log-ons, so the second entry belongs to the
  // second server.
  ASSERT_EQ(taking.offers.size(), 2u);
  EXPECT_EQ(taking.offers[1].fingerprint, OpenSshFingerprint(dir.path() / "other_host_key.pub"));
  AnsweringTrust unasked(false);
  // Going back to the first server after the second was stored shows that the newer entry didn't
  // push out the older one.
  EXPECT_TRUE(client->Logon(Logon(first, &unasked), events, pump).ok);
  EXPECT_TRUE(client->Logon(Logon(second, &unasked), events, pump).ok);
  EXPECT_TRUE(unasked.offers.empty());
}

TEST_F(SftpClientTest, LogOnFailuresSayWhy) {
  const Sshd server(dir.path(), dir.path() / "host_key", dir.path() / "authorized_keys");
  AnsweringTrust taking(true);
  // This key is valid but never gets into authorized_keys, so the server has to turn it down.
  MakeSshKey(dir.path() / "stranger_key");
  struct Case {
    std::string name;
    std::string keyFile;
    int code;
  };
  // A key file that isn't there has a code of its own, apart from the one for a log-on the server
  // refused.
  const std::vector<Case> cases = {
      {"KeyNotAuthorized", (dir.path() / "stranger_key").string(), kLogonRefusedCode},
      {"KeyFileMissing", (dir.path() / "no_key").string(), 302},
      // This server takes keys only: a password log-on is refused, not passed.
      {"PasswordRefused", "", kLogonRefusedCode},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Built anew for each case, so no change carries over. The host key is taken in the first case
    // and known in the others, which leaves the log-on as the cause of each failure.
    FtpLogon logon = Logon(server, &taking);
    logon.keyFile = c.keyFile;
    // With no key file the log-on goes by password, so that case needs one to offer.
    if (c.keyFile.empty()) logon.password = "not the password";
    const FtpResult result = client->Logon(logon, events, pump);
    EXPECT_FALSE(result.ok);
    EXPECT_FALSE(result.message.empty());
    EXPECT_EQ(result.code, c.code) << result.message;
  }
  // Without a known_hosts file no key could be checked: no log-on.
  FtpLogon logon = Logon(server, &taking);
  // The trust would take any key, so the refusal comes from the missing path alone.
  logon.knownHostsFile.clear();
  EXPECT_EQ(client->Logon(logon, events, pump).code, kHostKeyRefusedCode);
}

TEST_F(SftpClientTest, TheSitesPasswordUnlocksALockedKey) {
  MakeSshKey(dir.path() / "locked_key", "key pass:word");
  // Replaces the key the fixture put there, before the server starts. Without overwrite_existing,
  // copy_file would throw because the file exists.
  fs::copy_file(dir.path() / "locked_key.pub", dir.path() / "authorized_keys",
                fs::copy_options::overwrite_existing);
  const Sshd server(dir.path(), dir.path() / "host_key", dir.path() / "authorized_keys");
  AnsweringTrust taking(true);
  struct Case {
    std::string password;
    bool takes;
  };
  // The second password is the right one cut at its colon. It must fail, and the first must pass
  // whole, so a colon in the password may not be taken for a separator.
  for (const Case& c :
       std::vector<Case>{{"key pass:word", true}, {"key pass", false}, {"", false}}) {
    SCOPED_TRACE(c.password);
    FtpLogon logon = Logon(server, &taking);
    logon.keyFile = (dir.path() / "locked_key").string();
    logon.password = c.password;
    const FtpResult result = client->Logon(logon, events, pump);
    EXPECT_EQ(result.ok, c.takes) << result.message;
    if (!c.takes) {
      EXPECT_EQ(result.code, kLogonRefusedCode);
      // The code is the same as for a refusal by the server, so the message has to say that the
      // password didn't fit the key.
      EXPECT_NE(result.message.find("does not unlock it"), std::string::npos) << result.message;
    }
    // Runs after failed log-ons as well, so each case starts without a session.
    client->Logoff(events, pump);
  }
}

TEST_F(SftpClientTest, AbortFromThePumpEndsAnUploadAtOnce) {
  const Sshd server(dir.path(), dir.path() / "host_key", dir.path() / "authorized_keys");
  AnsweringTrust taking(true);
  ASSERT_TRUE(client->Logon(Logon(server, &taking), events, pump).ok);
  // 64 MiB, so that the upload is still under way when the pump gets its turn.
  WriteBytes(dir.path() / "big.bin", RandomBytes(64 * 1024 * 1024));
  // Waits for TransferStarted before it aborts, so that the abort meets a running upload and not
  // the preparations for it.
  pump.step = [&] {
    if (events.started > 0) client->Abort();
  };
  const FtpResult result = client->Upload(dir.path() / "big.bin", (served / "big.bin").string(),
                                          FtpTransferMode::Binary, events, pump);
  EXPECT_FALSE(result.ok);
  EXPECT_EQ(result.code, 301);
  // Must come before the next call: started stays above 0, so the hook would abort that one as
  // well and hide whether the connection is gone.
  pump.step = nullptr;
  // The connection is gone: a new log-on starts over.
  EXPECT_FALSE(client->LongList((served / "big.bin").string(), events, pump).ok);
}

// The server's user, known to that server only. The password holds what a URL would change
// or cut: it must reach the server as typed.
class SftpPasswordTest : public SftpClientTest {
 protected:
  FtpLogon PasswordLogon(const Sshd& server, const std::string& user, const std::string& password,
                         HostKeyTrust* trust) const {
    FtpLogon logon = Logon(server, trust);
    // An empty key file is what turns the fixture's log-on by key into one by password; the host
    // key settings stay as they were.
    logon.keyFile.clear();
    logon.user = user;
    logon.password = password;
    return logon;
  }

  static int Count(const std::string& text, const std::string& part) {
    int count = 0;
    // Goes on one character after each match, so overlapping matches count too: "aa" is found
    // twice in "aaa".
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
  }

  const SshPasswordUser user{"uploader", "s3cret p@ss:w/rd%41&\"'"};
};

TEST_F(SftpPasswordTest, APasswordLogsOnAndOnlyTheRightOne) {
  const Sshd server(dir.path(), dir.path() / "host_key", user);
  AnsweringTrust trust(true);
  struct Case {
    std::string name;
    std::string user;
    std::string password;
    bool takes;
  };
  // The three refusals share one code and one wording. An unknown user gets the same answer as a
  // wrong password, with only the name in the message differing.
  const std::vector<Case> cases = {
      {"RightPassword", user.name, user.password, true},
      {"WrongPassword", user.name, "s3cret", false},
      {"EmptyPassword", user.name, "", false},
      {"UnknownUser", "nobody-here", user.password, false},
  };
  const std::string archive = RandomBytes(300 * 1024);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string before = server.ReadLog();
    const FtpResult result =
        client->Logon(PasswordLogon(server, c.user, c.password, &trust), events, pump);
    // Cuts off what the log held before this log-on, so the counts below don't include lines of
    // earlier cases.
    const std::string log = server.ReadLog().substr(before.size());
    if (c.takes) {
      ASSERT_TRUE(result.ok) << result.message << log;
      // Exactly one accepted password, so the client logged on once and not again for a second
      // connection.
      EXPECT_EQ(Count(log, "Accepted password for " + c.user), 1) << log;
      WriteBytes(dir.path() / "myapp.zip", archive);
      const std::string remote = (served / "myapp.zip").string();
      ASSERT_TRUE(
          client->Upload(dir.path() / "myapp.zip", remote, FtpTransferMode::Binary, events, pump)
              .ok)
          << ::testing::PrintToString(events.errors);
      EXPECT_EQ(ReadBytes(served / "myapp.zip"), archive);
      events.entries.clear();
      ASSERT_TRUE(client->LongList(remote, events, pump).ok);
      ASSERT_EQ(events.entries.size(), 1u);
      EXPECT_EQ(ListedFileSize(events.entries[0], remote), archive.size());
      client->Logoff(events, pump);
    } else {
      EXPECT_FALSE(result.ok);
      EXPECT_EQ(result.code, kLogonRefusedCode);
      EXPECT_EQ(result.message, "Unable to Log in. The server refused the password of " + c.user);
      // At most one try of the password per log-on (libcurl sends no empty one).
      EXPECT_LE(Count(log, "Failed password"), 1) << log;
      // Searches for the bare word, which rules out a log-on by any method and not just by
      // password.
      EXPECT_EQ(Count(log, "Accepted"), 0) << log;
    }
  }
  // Nothing the client told, libcurl's own notes among them, holds the password.
  EXPECT_EQ(events.everything.find("s3cret"), std::string::npos) << events.everything;
}

TEST_F(SftpPasswordTest, TheHostKeyIsCheckedBeforeThePasswordIsSent) {
  const Sshd server(dir.path(), dir.path() / "host_key", user);
  // Refuses the host key although the password is right, so a log-on that got through could only
  // mean the check was passed over.
  AnsweringTrust refusing(false);
  const FtpResult refused =
      client->Logon(PasswordLogon(server, user.name, user.password, &refusing), events, pump);
  EXPECT_EQ(refused.code, kHostKeyRefusedCode);
  EXPECT_NE(refused.message.find(HostFingerprint()), std::string::npos) << refused.message;
  ASSERT_EQ(refusing.offers.size(), 1u);
  EXPECT_EQ(refusing.offers[0].fingerprint, HostFingerprint());
  // The server never saw a password.
  EXPECT_EQ(server.ReadLog().find("password"), std::string::npos) << server.ReadLog();

  AnsweringTrust taking(true);
  // The same user and password get in once the key is taken, so the refusal above was due to the
  // host key alone.
  ASSERT_TRUE(
      client->Logon(PasswordLogon(server, user.name, user.password, &taking), events, pump).ok)
      << ::testing::PrintToString(events.errors);
  client->Logoff(events, pump);
}

}  // namespace
}  // namespace tavrisk
