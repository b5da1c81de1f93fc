// Whole runs to SFTP sites against Debian's OpenSSH server: the same FTP step (the zip
// archive, the added text file, the remote path, the size check), the host key kept in the
// data home's known_hosts once trusted, and a site whose key is refused, or whose password
// is, failing at once with the reason, while the run goes on to the next site.

#include <gtest/gtest.h>

#include <mutex>

#include "common/zip_file.hpp"
#include "net/run_fixture.hpp"
#include "net/sshd_server.hpp"
#include "run/submission_run.hpp"

namespace tavrisk {
namespace {

namespace fs = std::filesystem;
using testing::MakeSshKey;
using testing::OpenSshFingerprint;
using testing::ReadBytes;
using testing::RunFixture;
using testing::RunSite;
using testing::Sshd;
using testing::SshPasswordUser;
using testing::SshUser;
using testing::TempDir;
using testing::WriteBytes;

const std::string S = "\xB1";  // the site list's field separator

// Trusts the keys of the sites named, and counts what it was offered; jobs ask from threads.
class SiteTrust final : public HostKeyTrust {
 public:
  explicit SiteTrust(std::vector<std::string> sites) : sites_(std::move(sites)) {}
  bool TrustNewKey(const HostKeyOffer& offer) override {
    const std::lock_guard lock(mutex_);
    offers.push_back(offer);
    return std::find(sites_.begin(), sites_.end(), offer.site) != sites_.end();
  }
  std::vector<HostKeyOffer> offers;

 private:
  std::vector<std::string> sites_;
  std::mutex mutex_;
};

std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

class SftpRunTest : public ::testing::Test {
 protected:
  SftpRunTest() {
    MakeSshKey(keys.path() / "host_key");
    MakeSshKey(keys.path() / "user_key");
    fs::copy_file(keys.path() / "user_key.pub", keys.path() / "authorized_keys");
    fs::create_directories(served.path() / "a");
    fs::create_directories(served.path() / "b");
  }

  std::string SiteKeys(const Sshd& server, const std::string& folder) const {
    return "USE_FTP_UPLOAD=1\r\nFTP_SERVER=" + server.Address() + "\r\nLOGIN_NAME=" + SshUser() +
           "\r\nSFTP_KEY_FILE=" + (keys.path() / "user_key").string() +
           "\r\nREMOTE_PATH=" + (served.path() / folder).string() +
           "/\r\nUSE_ZIP_FILE=1\r\nUSE_8X3_FILENAME=1\r\nFTP_FILENAME=README.TXT\r\n"
           "ADD_FILE_TO_ZIP=1\r\n";
  }

  TempDir keys;
  TempDir served;
};

TEST_F(SftpRunTest, TheStepSendsArchiveAndTextAndBooksTheSites) {
  const Sshd server(keys.path(), keys.path() / "host_key", keys.path() / "authorized_keys");
  for (const int atOnce : {1, 2}) {
    SCOPED_TRACE(atOnce);
    RunFixture run({{"Alpha", SiteKeys(server, "a"), ""}, {"Beta", SiteKeys(server, "b"), ""}},
                   "SMTP=m\r\nEMAIL=e\r\nNAME=n\r\nFTPRetries=0\r\nHTTPTimeOut=20\r\n"
                   "SimultaneousSites=" +
                       std::to_string(atOnce) + "\r\n");
    for (const char* site : {"Alpha", "Beta"})
      WriteBytes(run.home / "sites" / (std::string(site) + " FTP_NEW.scp"),
                 "Program: %APPNAME%\r\nVersion 1\r\n");
    WriteBytes(run.home / "dist" / "setup.exe", "MZ the program");
    run.WriteApp("FILENAME=setup.exe\r\nPATH=" + (run.home / "dist" / "setup.exe").string() +
                 "\r\n");
    SiteTrust trust({"Alpha", "Beta"});
    run.hostKeys = &trust;
    const RunResult result = run.Submit();
    EXPECT_EQ(result.successes, 2) << Joined(run.view.runLog) << Joined(run.view.transferLog);
    EXPECT_EQ(result.failures, 0);
    for (const char* folder : {"a", "b"}) {
      SCOPED_TRACE(folder);
      const fs::path zip = served.path() / folder / "myapp.zip";
      ASSERT_TRUE(fs::exists(zip));
      // The text file as the script makes it, byte for byte: SFTP has no text mode.
      EXPECT_EQ(ReadBytes(served.path() / folder / "README.TXT"),
                "Program: My App\r\nVersion 1\r\n");
      fs::remove(zip);
      fs::remove(served.path() / folder / "README.TXT");
    }
    for (const char* site : {"Alpha", "Beta"})
      EXPECT_NE(run.SiteList().find(std::string(site) + S + "Update" + S), std::string::npos)
          << run.SiteList();
    // The first site's key is trusted and kept: the second site finds it known (posted at
    // once, both may meet it before either has kept it).
    if (atOnce == 1) {
      EXPECT_EQ(trust.offers.size(), 1u);
    } else {
      EXPECT_LE(trust.offers.size(), 2u);
    }
    ASSERT_FALSE(trust.offers.empty());
    EXPECT_EQ(trust.offers[0].fingerprint, OpenSshFingerprint(keys.path() / "host_key.pub"));
    const std::string pub = ReadBytes(keys.path() / "host_key.pub");
    EXPECT_NE(ReadBytes(run.home / "known_hosts").find(pub.substr(pub.find(' ') + 1, 40)),
              std::string::npos);
  }
}

TEST_F(SftpRunTest, ARefusedKeyFailsItsSiteAtOnceAndTheRunGoesOn) {
  const Sshd server(keys.path(), keys.path() / "host_key", keys.path() / "authorized_keys");
  RunFixture run({{"Alpha", SiteKeys(server, "a"), ""}, {"Beta", SiteKeys(server, "b"), ""}},
                 "SMTP=m\r\nEMAIL=e\r\nNAME=n\r\nFTPRetries=3\r\nHTTPTimeOut=20\r\n");
  WriteBytes(run.home / "dist" / "setup.exe", "MZ the program");
  run.WriteApp("FILENAME=setup.exe\r\nPATH=" + (run.home / "dist" / "setup.exe").string() + "\r\n");
  SiteTrust trust({"Beta"});
  run.hostKeys = &trust;
  const RunResult result = run.Submit();
  EXPECT_EQ(result.successes, 1);
  EXPECT_EQ(result.failures, 1);
  // Alpha was asked once, not once per attempt; Beta then took the key.
  ASSERT_EQ(trust.offers.size(), 2u);
  EXPECT_EQ(trust.offers[0].site, "Alpha");
  EXPECT_EQ(trust.offers[1].site, "Beta");
  EXPECT_FALSE(fs::exists(served.path() / "a" / "myapp.zip"));
  EXPECT_TRUE(fs::exists(served.path() / "b" / "myapp.zip"));
  const std::string log = Joined(run.view.runLog);
  EXPECT_NE(log.find(OpenSshFingerprint(keys.path() / "host_key.pub")), std::string::npos) << log;
}

TEST_F(SftpRunTest, AWrongPasswordEndsItsSiteAtOnceAndTheRightOneUploads) {
  const SshPasswordUser user{"uploader", "pa ss:w@rd"};
  const Sshd server(keys.path(), keys.path() / "host_key", user);
  const auto site = [&](const std::string& folder, const std::string& password) {
    return "USE_FTP_UPLOAD=1\r\nFTP_SERVER=" + server.Address() + "\r\nLOGIN_NAME=" + user.name +
           "\r\nLOGIN_PASSWORD=" + password +
           "\r\nREMOTE_PATH=" + (served.path() / folder).string() + "/\r\n";
  };
  RunFixture run({{"Alpha", site("a", "pa ss:w@rx"), ""}, {"Beta", site("b", user.password), ""}},
                 "SMTP=m\r\nEMAIL=e\r\nNAME=n\r\nFTPRetries=3\r\nHTTPTimeOut=20\r\n");
  // The application's own archive, sent as it is.
  std::string archive(256 * 1024, '\0');
  for (std::size_t i = 0; i < archive.size(); ++i) archive[i] = static_cast<char>(i * 7 % 251);
  WriteBytes(run.home / "files" / "tool.zip", "PK" + archive);
  SiteTrust trust({"Alpha", "Beta"});
  run.hostKeys = &trust;
  const RunResult result = run.Submit();
  const std::string log = Joined(run.view.runLog);
  EXPECT_EQ(result.successes, 1) << log << Joined(run.view.transferLog);
  EXPECT_EQ(result.failures, 1);
  // Refused once: FTPRetries does not try a refused password again.
  const std::string sshdLog = server.ReadLog();
  EXPECT_EQ(sshdLog.find("Failed password"), sshdLog.rfind("Failed password")) << sshdLog;
  EXPECT_NE(sshdLog.find("Failed password"), std::string::npos) << sshdLog;
  EXPECT_NE(log.find("Alpha -> FTP error: Unable to Log in. The server refused the password of "
                     "uploader"),
            std::string::npos)
      << log;
  EXPECT_FALSE(fs::exists(served.path() / "a" / "tool.zip"));
  // Byte for byte, and the step's size check passed: the site is booked.
  EXPECT_EQ(ReadBytes(served.path() / "b" / "tool.zip"), "PK" + archive);
  EXPECT_NE(run.SiteList().find("Beta" + S + "Update" + S), std::string::npos) << run.SiteList();
  EXPECT_EQ(run.SiteList().find("Alpha" + S + "Update" + S), std::string::npos) << run.SiteList();
}

}  // namespace
}  // namespace tavrisk
