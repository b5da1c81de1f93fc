// Whole runs against Debian's vsftpd, the FTP server publishers meet most: over TLS with its
// default demands (TLS on every connection, data connections that reuse the control
// connection's session), each upload must arrive whole and each site be booked; its listings
// name the bare file, and the size check must read them.

#include <gtest/gtest.h>

#include <random>

#include "net/run_fixture.hpp"
#include "net/test_ca.hpp"
#include "net/vsftpd_server.hpp"
#include "run/submission_run.hpp"

namespace tavrisk {
namespace {

namespace fs = std::filesystem;
using testing::ReadBytes;
using testing::RunFixture;
using testing::RunSite;
using testing::TempDir;
using testing::TestCa;
using testing::Vsftpd;
using testing::VsftpdOptions;
using testing::WriteBytes;

// Written as an escape because the separator is one byte above ASCII: the rows are compared byte
// for byte, and a typed character could be saved as two bytes in a UTF-8 source.
const std::string S = "\xB1";  // the site list's field separator

// The size is also the seed, and the standard fixes this generator's output, so a given size
// yields the same bytes on every run and a failing case can be repeated. Archives of the sizes
// used here contain zero bytes and line ends, so a transfer that converted text would not compare
// equal.
std::string RandomBytes(std::size_t size) {
  std::mt19937 random(static_cast<unsigned>(size));
  std::string bytes(size, '\0');
  for (char& byte : bytes) byte = static_cast<char>(random());
  return bytes;
}

std::string SiteName(int index) {
  return "Site " + std::string(index < 10 ? "0" : "") + std::to_string(index);
}

// Two digits up to 99: 3 gives "s03", 12 gives "s12". The server's folder, the site's REMOTE_PATH
// and the final comparison all take the name from here and must agree.
std::string Folder(int index) {
  return "s" + std::string(index < 10 ? "0" : "") + std::to_string(index);
}

// The search resumes one character after each hit, so overlapping matches count too: "aa" is found
// twice in "aaa".
std::size_t Count(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
    ++count;
  return count;
}

struct TlsCase {
  std::string name;
  std::string ciphers;  // the server's ssl_ciphers; empty: vsftpd's own default
  std::size_t size;     // of the archive
  int sitesAtOnce;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// TlsCase; without it a failure would show the struct's raw bytes.
void PrintTo(const TlsCase& c, std::ostream* out) {
  *out << c.name;
}

class VsftpdOverTls : public ::testing::TestWithParam<TlsCase> {};

TEST_P(VsftpdOverTls, EveryUploadArrivesWholeAndEverySiteIsBooked) {
  constexpr int kSites = 12;
  const TlsCase& c = GetParam();
  // The order of declaration matters: the server is destroyed first and so stops before its folder
  // and certificates go, and options.tls points at this object.
  const TestCa ca;
  const TempDir served;
  VsftpdOptions options;
  options.tls = &ca;
  options.ciphers = c.ciphers;
  // Drops the default "incoming". Each site gets a folder of its own, because all of them upload
  // under the same file name and would otherwise overwrite one another.
  options.folders.clear();
  for (int i = 1; i <= kSites; ++i) options.folders.push_back(Folder(i));
  const Vsftpd server(served.path(), options);

  std::vector<RunSite> sites;
  for (int i = 1; i <= kSites; ++i)
    sites.push_back({SiteName(i),
                     "USE_FTP_UPLOAD=1\r\nFTP_TLS=1\r\nFTP_SERVER=" + server.Address() +
                         "\r\nREMOTE_PATH=/" + Folder(i) +
                         "/\r\nLOGIN_NAME=anonymous\r\nLOGIN_PASSWORD=maker@example.com\r\n",
                     ""});
  RunFixture run(sites,
                 "SMTP=m\r\nEMAIL=e\r\nNAME=n\r\nFTPRetries=0\r\nFTPPassiveMode=1\r\n"
                 "HTTPTimeOut=20\r\nCAFile=" +
                     ca.CaFile() + "\r\nSimultaneousSites=" + std::to_string(c.sitesAtOnce) +
                     "\r\n");
  const std::string archive = RandomBytes(c.size);
  // The local name differs from the one in FILENAME, so finding myapp32.exe on the server also
  // shows that the upload was renamed.
  WriteBytes(run.home / "dist" / "setup.exe", archive);
  run.WriteApp("FILENAME=myapp32.exe\r\nPATH=" + (run.home / "dist" / "setup.exe").string() +
               "\r\n");
  const RunResult result = run.Submit();

  const std::string log = server.ReadLog();
  std::string runLog;
  for (const std::string& line : run.view.runLog) runLog += line + "\n";
  EXPECT_EQ(result.successes, kSites) << runLog;
  EXPECT_EQ(result.failures, 0);
  for (int i = 1; i <= kSites; ++i) {
    SCOPED_TRACE(SiteName(i));
    // Compared inside EXPECT_TRUE, since EXPECT_EQ would print both archives, up to 5 MB of binary
    // each, on a mismatch.
    EXPECT_TRUE(ReadBytes(server.root() / Folder(i) / "myapp32.exe") == archive);
    // The whole row is matched up to its line end. The date is a constant, so the run must take
    // its time from a fixed clock.
    EXPECT_NE(run.SiteList().find(SiteName(i) + S + "Update" + S + "N/A" + S + "N/A" + S +
                                  "7/3/99" + S + "N\r\n"),
              std::string::npos)
        << run.SiteList();
  }
  // Equality catches a missing upload as well as one made twice, which the files alone could not
  // show.
  EXPECT_EQ(Count(log, "OK UPLOAD"), static_cast<std::size_t>(kSites));
  // The opening quote ties each code to the start of a logged reply, so the same digits in a size
  // or port do not count. 425 and 426 report a data connection that could not be opened or broke
  // off; 522 is vsftpd's refusal of one that did not reuse the session.
  for (const char* failure : {"FAIL UPLOAD", "\"426 ", "\"522 ", "\"425 "})
    EXPECT_EQ(Count(log, failure), 0u) << failure;
  // The listing after each upload got its data connection.
  EXPECT_EQ(Count(log, "\"150 Here comes the directory listing.\""),
            static_cast<std::size_t>(kSites));
}

// The last argument turns each case's name into part of the test's name, so names must be unique
// and keep to letters and digits.
INSTANTIATE_TEST_SUITE_P(Uploads, VsftpdOverTls,
                         ::testing::Values(TlsCase{"Tls12Small", "HIGH", 300 * 1024, 1},
                                           TlsCase{"Tls12SmallAtOnce", "HIGH", 300 * 1024, 8},
                                           TlsCase{"Tls12Large", "HIGH", 5 * 1024 * 1024, 1},
                                           TlsCase{"Tls12LargeAtOnce", "HIGH", 5 * 1024 * 1024, 8},
                                           // vsftpd's own cipher default: TLS 1.3 or nothing.
                                           TlsCase{"Tls13OnlySmall", "", 300 * 1024, 1},
                                           TlsCase{"Tls13OnlySmallAtOnce", "", 300 * 1024, 8},
                                           TlsCase{"Tls13OnlyLargeAtOnce", "", 5 * 1024 * 1024, 8}),
                         [](const auto& info) { return info.param.name; });

// vsftpd answers "LIST /simtel/myapp32.exe" with a line naming "myapp32.exe" alone.
TEST(VsftpdListing, TheSimtelSizeCheckReadsALineNamingTheBareFile) {
  // No certificate authority here: options.tls stays null, so this server speaks plain FTP.
  const TempDir served;
  VsftpdOptions options;
  options.folders = {"simtel"};
  const Vsftpd server(served.path(), options);
  RunFixture run({{"Simtel",
                   "USE_FTP_UPLOAD=1\r\nFTP_SERVER=" + server.Address() +
                       "\r\nREMOTE_PATH=/simtel/\r\nLOGIN_NAME=anonymous\r\n",
                   ""}},
                 "SMTP=m\r\nEMAIL=e\r\nNAME=n\r\nFTPRetries=0\r\nFTPPassiveMode=1\r\n");
  const std::string archive = RandomBytes(300352);
  WriteBytes(run.home / "dist" / "setup.exe", archive);
  run.WriteApp("FILENAME=myapp32.exe\r\nPATH=" + (run.home / "dist" / "setup.exe").string() +
               "\r\n");
  run.Open();
  // The site's settings above carry no LOGIN_PASSWORD, unlike those of the TLS test; the password
  // is handed over here, after Open and before Submit.
  run.ws->Builder().SetSimtelPassword("maker@example.com");
  const RunResult result = run.Submit();
  std::string runLog;
  for (const std::string& line : run.view.runLog) runLog += line + "\n";
  EXPECT_EQ(result.successes, 1) << runLog;
  // A booked success is not enough: the run's log must also be free of this word.
  EXPECT_EQ(runLog.find("integrity"), std::string::npos) << runLog;
  EXPECT_TRUE(ReadBytes(server.root() / "simtel" / "myapp32.exe") == archive);
}

}  // namespace
}  // namespace tavrisk
