// FTP over TLS for sites that ask for it: explicit TLS (AUTH TLS) on the control and data
// connections, the server's certificate checked; plain FTP for every other site.

#include <gtest/gtest.h>

#include <algorithm>

#include "net/curl_ftp_client.hpp"
#include "net/ftp_server.hpp"
#include "net/run_fixture.hpp"
#include "net/test_ca.hpp"

namespace tavrisk {
namespace {

namespace fs = std::filesystem;
using testing::FtpServer;
using testing::ReadBytes;
using testing::RunFixture;
using testing::TempDir;
using testing::TestCa;
using testing::WriteBytes;
using Lines = std::vector<std::string>;

// Checks the FTP client on two levels: the first tests drive CurlFtpClient directly, the later
// ones submit a whole run through RunFixture. Both talk to a local FtpServer that the SecureFtp
// fixture owns, with a certificate from the fixture's own TestCa when TLS is wanted. StartServer
// must come first, because Logon and Submit read the server's address. Results are judged from
// both ends: the protocol lines TrailEvents collects or the run's transfer log, against the
// server's log and the files in its root folder.
class TrailEvents final : public FtpEvents {
 public:
  // The direction is dropped, so commands and replies share one list, without the "CLIENT: "
  // prefix that a run's transfer log puts before a command.
  void Trail(FtpDirection, const std::string& line) override { trail.push_back(line); }
  void Error(int, const std::string& text) override { errors.push_back(text); }
  void TransferStarted() override {}
  void TransferProgress(std::uint64_t) override {}
  void TransferEnded() override {}
  void DirectoryEntry(const std::string&) override {}
  Lines trail;
  Lines errors;
};

// Compares whole lines: "LOGIN maker" does not match "LOGIN maker (TLS)", which is how the tests
// tell a plain log-on from an encrypted one.
bool Has(const Lines& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

class SecureFtp : public ::testing::Test {
 protected:
  TestCa ca;
  TempDir temp;
  // Declared last so that it is destroyed first, while the temp folder with its root and log still
  // exists.
  std::unique_ptr<FtpServer> server;

  // Without TLS the server gets an empty argument list, so it has no certificate to offer.
  void StartServer(bool tls) {
    fs::create_directories(temp.path() / "root" / "incoming");
    server =
        std::make_unique<FtpServer>(temp.path() / "root", "maker", "s3cret",
                                    temp.path() / "ftp.log", tls ? ca.PeerArguments() : Lines{});
  }
  FtpLogon Logon(bool passive, bool tls, std::string caFile) const {
    return FtpLogon{server->Address(), "maker", "s3cret", passive, tls, std::move(caFile)};
  }
};

// Active mode too: over TLS the client always asks for a passive data connection.
TEST_F(SecureFtp, AnUploadArrivesOverTls) {
  StartServer(true);
  // 200003 bytes, ending in CR LF and 0x1A: a transfer or read in text mode could change the line
  // end or stop at the 0x1A.
  const std::string bytes = std::string(200000, 'z') + "\r\n\x1a";
  WriteBytes(temp.path() / "app.zip", bytes);
  for (const bool passive : {true, false}) {
    SCOPED_TRACE(passive);
    CurlFtpClient client;
    TrailEvents events;
    NoPump pump;
    const FtpResult logon = client.Logon(Logon(passive, true, ca.CaFile()), events, pump);
    ASSERT_TRUE(logon.ok) << logon.message;
    EXPECT_TRUE(Has(events.trail, "AUTH TLS"));
    // Each pass has its own file name, so the second cannot succeed on the file the first one
    // left.
    const std::string name = passive ? "/incoming/passive.zip" : "/incoming/active.zip";
    const FtpResult upload =
        client.Upload(temp.path() / "app.zip", name, FtpTransferMode::Binary, events, pump);
    std::string trail;
    for (const std::string& line : events.trail) trail += line + "\n";
    EXPECT_TRUE(upload.ok) << upload.message << "\n" << trail;
    client.Logoff(events, pump);
    // substr(1) drops the leading slash; with it, the path operator would take the name as
    // absolute and discard the root folder. Comparing inside EXPECT_TRUE keeps a mismatch from
    // printing both contents.
    EXPECT_TRUE(ReadBytes(temp.path() / "root" / name.substr(1)) == bytes);
  }
  const Lines log = server->Log();
  // One log-on for each pass, as each makes a new client.
  EXPECT_EQ(std::count(log.begin(), log.end(), "LOGIN maker (TLS)"), 2);
}

TEST_F(SecureFtp, AnUntrustedCertificateFailsTheLogon) {
  StartServer(true);
  const TestCa other;
  // Two ways to lack the right authority: no CA file named, and the file of an authority that did
  // not issue this server's certificate.
  for (const std::string& caFile : {std::string(), other.CaFile()}) {
    SCOPED_TRACE(caFile);
    CurlFtpClient client;
    TrailEvents events;
    NoPump pump;
    const FtpResult logon = client.Logon(Logon(true, true, caFile), events, pump);
    EXPECT_FALSE(logon.ok);
    // rfind from position 0 gives 0 only when the text starts with the prefix; the reason after it
    // is left open.
    EXPECT_EQ(logon.message.rfind("SSL certificate problem: ", 0), 0u) << logon.message;
    EXPECT_FALSE(Has(events.trail, "PASS s3cret"));  // nothing said before the check
  }
  const Lines log = server->Log();
  // Counting by prefix covers log-ons with and without the TLS mark.
  EXPECT_EQ(std::count_if(log.begin(), log.end(),
                          [](const std::string& line) { return line.starts_with("LOGIN"); }),
            0);
}

// The CA file is passed here as well, to show that naming one does not switch TLS on by itself.
TEST_F(SecureFtp, WithoutTlsNoAuthIsSent) {
  StartServer(false);
  CurlFtpClient client;
  TrailEvents events;
  NoPump pump;
  ASSERT_TRUE(client.Logon(Logon(true, false, ca.CaFile()), events, pump).ok);
  EXPECT_FALSE(std::any_of(events.trail.begin(), events.trail.end(),
                           [](const std::string& line) { return line.starts_with("AUTH"); }));
  EXPECT_TRUE(Has(server->Log(), "LOGIN maker"));
}

// The client must give up when AUTH TLS is refused, not fall back to a plain log-on.
TEST_F(SecureFtp, ASiteAskingForTlsIsRefusedByAPlainServer) {
  StartServer(false);
  CurlFtpClient client;
  TrailEvents events;
  NoPump pump;
  const FtpResult logon = client.Logon(Logon(true, true, ca.CaFile()), events, pump);
  EXPECT_FALSE(logon.ok);
  EXPECT_FALSE(Has(events.trail, "PASS s3cret")) << "the password never goes out in the clear";
}

// The step: the site's FTP_TLS key and the settings' CA file.
class SecureFtpStep : public SecureFtp {
 protected:
  // Kept as a member because the tests read the run's view and report pages after Submit returns,
  // and the fixture's folder goes with it.
  std::unique_ptr<RunFixture> run;

  RunResult Submit(const std::string& siteKeys, const std::string& settings) {
    run = std::make_unique<RunFixture>(
        std::vector<testing::RunSite>{
            {"Uploads",
             siteKeys + "USE_FTP_UPLOAD=1\r\nREMOTE_PATH=/incoming/\r\nFTP_SERVER=" +
                 server->Address() + "\r\nLOGIN_NAME=maker\r\nLOGIN_PASSWORD=s3cret\r\n",
             ""}},
        "SMTP=m\r\nEMAIL=e\r\nNAME=n\r\nFTPRetries=0\r\nFTPPassiveMode=1\r\n" + settings);
    WriteBytes(run->home / "dist" / "setup.exe", "MZ setup");
    // Replaces the profile the constructor wrote, before Submit opens the workspace. The PATH here
    // wins over the default tool.zip, and FILENAME makes dist/setup.exe arrive as myapp32.exe.
    run->WriteApp("FILENAME=myapp32.exe\r\nPATH=" + (run->home / "dist" / "setup.exe").string() +
                  "\r\n");
    return run->Submit();
  }
};

TEST_F(SecureFtpStep, ASiteWithFtpTlsUploadsOverTls) {
  StartServer(true);
  const RunResult result = Submit("FTP_TLS=1\r\n", "CAFile=" + ca.CaFile() + "\r\n");
  EXPECT_EQ(result.successes, 1);
  EXPECT_EQ(run->view.runLog, (Lines{"Uploaded /incoming/myapp32.exe to Uploads"}));
  EXPECT_EQ(ReadBytes(temp.path() / "root" / "incoming" / "myapp32.exe"), "MZ setup");
  EXPECT_TRUE(Has(server->Log(), "LOGIN maker (TLS)"));
}

TEST_F(SecureFtpStep, AnUntrustedServerFailsTheStepWithTheCertificateError) {
  StartServer(true);
  // No CAFile in the settings, so nothing vouches for the test authority.
  const RunResult result = Submit("FTP_TLS=1\r\n", "");
  EXPECT_EQ(result.failures, 1);
  // A log-on that fails shows in the transfer log and on the step page, as any other.
  const Lines& transfer = run->view.transferLog;
  EXPECT_TRUE(std::any_of(transfer.begin(), transfer.end(), [](const std::string& line) {
    return line.starts_with("ERR Event: 0SSL certificate problem: ");
  }));
  EXPECT_TRUE(Has(transfer, "[Unable To Connect.]"));
  // The step page lies beside the main report and is named after the site, "Uploads", plus "
  // _FTP.htm".
  EXPECT_NE(ReadBytes(result.mainReport.parent_path() / "Uploads _FTP.htm")
                .find("SSL certificate problem: "),
            std::string::npos);
  EXPECT_FALSE(fs::exists(temp.path() / "root" / "incoming" / "myapp32.exe"));
}

// The reverse of the TLS case: the settings name a CA file, but without FTP_TLS the site still
// gets plain FTP.
TEST_F(SecureFtpStep, ASiteWithoutTheKeyUploadsInTheClear) {
  StartServer(false);
  const RunResult result = Submit("", "CAFile=" + ca.CaFile() + "\r\n");
  EXPECT_EQ(result.successes, 1);
  EXPECT_TRUE(Has(server->Log(), "LOGIN maker"));
  EXPECT_FALSE(Has(run->view.transferLog, "CLIENT: AUTH TLS"));
}

}  // namespace
}  // namespace tavrisk
