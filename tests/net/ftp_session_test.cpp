// The FTP session of each attempt in whole runs: a session ends with its attempt, so the next
// site never inherits a connection its server has dropped meanwhile; Skip and Cancel act while
// the server holds back its final reply; a site without a user name logs on anonymously with
// its password.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

#include "net/ftp_server.hpp"
#include "net/http_recorder.hpp"
#include "net/run_fixture.hpp"
#include "run/submission_run.hpp"

namespace tavrisk {
namespace {

namespace fs = std::filesystem;
using testing::FtpServer;
using testing::HttpRecorder;
using testing::ReadBytes;
using testing::RunFixture;
using testing::TempDir;
using testing::WriteBytes;
using Clock = std::chrono::steady_clock;

const std::string kMail = "SMTP=m\r\nEMAIL=e\r\nNAME=n\r\n";

std::string FtpKeys(const FtpServer& server, const std::string& user = "maker",
                    const std::string& password = "s3cret") {
  return "USE_FTP_UPLOAD=1\r\nREMOTE_PATH=/incoming/\r\nFTP_SERVER=" + server.Address() +
         "\r\nLOGIN_NAME=" + user + "\r\nLOGIN_PASSWORD=" + password + "\r\n";
}

std::unique_ptr<FtpServer> Serve(const TempDir& dir, const std::string& name,
                                 const std::vector<std::string>& options,
                                 const std::string& user = "maker") {
  fs::create_directories(dir.path() / name / "incoming");
  return std::make_unique<FtpServer>(dir.path() / name, user, "s3cret",
                                     dir.path() / (name + ".log"), options);
}

// The application uploads dist/setup.exe as it is.
void ReadyApplication(RunFixture& run) {
  WriteBytes(run.home / "dist" / "setup.exe", "MZ setup");
  run.WriteApp("FILENAME=setup.exe\r\nPATH=" + (run.home / "dist" / "setup.exe").string() + "\r\n");
}

std::size_t Count(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

TEST(FtpSession, EachAttemptEndsItsSessionSoTheNextSiteStartsAfresh) {
  TempDir served;
  // The first server drops a connection idle for a second; the HTTP site between the two
  // uploads takes two.
  const auto first = Serve(served, "first", {"--banner", "First server.", "--idle-timeout", "1"});
  const auto second = Serve(served, "second", {"--banner", "Second server."});
  const HttpRecorder slow({"--delay", "2"});
  RunFixture run(
      {{"A Uploads", FtpKeys(*first), ""},
       {"B Form", "USE_HTTP_POST=1\r\nHTTP_NEW_SCRIPT_URL=" + slow.Url("/add") + "\r\n", "a=1\r\n"},
       {"C Uploads", FtpKeys(*second), ""}},
      kMail + "FTPRetries=0\r\n");
  ReadyApplication(run);
  const RunResult result = run.Submit();

  EXPECT_EQ(result.successes, 3);
  EXPECT_EQ(result.failures, 0);
  EXPECT_TRUE(fs::exists(served.path() / "second" / "incoming" / "setup.exe"));
  EXPECT_NE(run.SiteList().find("C Uploads\xB1Update"), std::string::npos) << run.SiteList();
  const fs::path pages = result.mainReport.parent_path();
  const std::string a = ReadBytes(pages / "A Uploads _FTP.htm");
  const std::string c = ReadBytes(pages / "C Uploads _FTP.htm");
  // Each page holds its own session: its server's greeting, its own log-off, nothing else.
  EXPECT_EQ(Count(a, "First server."), 1u);
  EXPECT_EQ(Count(a, "Second server."), 0u);
  EXPECT_EQ(Count(a, "CLIENT: QUIT"), 1u);
  EXPECT_EQ(Count(c, "Second server."), 1u);
  EXPECT_EQ(Count(c, "First server."), 0u);
  EXPECT_EQ(Count(c, "CLIENT: QUIT"), 1u);
  EXPECT_EQ(Count(c, "421"), 0u) << c;
}

// A server that receives the file and never sends its "226": the user's Skip or Cancel ends
// the wait at once, not the client's own time-out of a minute.
class HeldFinalReply : public ::testing::TestWithParam<bool> {};

TEST_P(HeldFinalReply, SkipAndCancelEndTheWait) {
  const bool cancel = GetParam();
  TempDir served;
  const auto server = Serve(served, "root", {"--delay-final", "600"});
  RunFixture run({{"Uploads", FtpKeys(*server), ""}}, kMail + "FTPRetries=3\r\n");
  ReadyApplication(run);
  run.Open();
  std::optional<Clock::time_point> begun;
  std::optional<Clock::time_point> pressed;
  run.pump.hook = [&] {
    const auto& transfer = run.view.transferLog;
    if (pressed || std::find(transfer.begin(), transfer.end(), "TRANSFER BEGIN.") == transfer.end())
      return;
    // The few bytes are on their way at once; then the client only waits for the reply.
    if (!begun) begun = Clock::now();
    if (Clock::now() - *begun < std::chrono::milliseconds(500)) return;
    pressed = Clock::now();
    if (cancel) {
      run.prompter.answers = {Answer::Yes};
      EXPECT_TRUE(run.ws->Run().Cancel());
    } else {
      run.ws->Run().Skip();
    }
  };
  const RunResult result = run.Submit();
  ASSERT_TRUE(pressed);
  const auto took = Clock::now() - *pressed;
  // Far below the minute libcurl would wait; the figure itself is measured, not asserted.
  EXPECT_LT(took, std::chrono::seconds(20));
  std::cout << (cancel ? "Cancel" : "Skip") << " took effect after "
            << std::chrono::duration_cast<std::chrono::milliseconds>(took).count() << " ms\n";
  EXPECT_EQ(result.outcome, cancel ? RunOutcome::Cancelled : RunOutcome::Completed);
  ASSERT_EQ(result.rows.size(), 1u);
  EXPECT_EQ(result.rows[0].result, RowResult::Skipped);
  const auto log = server->Log();
  EXPECT_EQ(std::count(log.begin(), log.end(), "CONNECT"), 1);  // no further attempt
}

INSTANTIATE_TEST_SUITE_P(SkipOrCancel, HeldFinalReply, ::testing::Bool());

// A listing whose size field no file can have is no size; the site and the run go on.
TEST(FtpSession, AnOutsizedListingSizeIsIgnored) {
  TempDir served;
  const auto server = Serve(served, "root", {"--list-size", std::string(24, '9')});
  RunFixture run({{"Uploads",
                   "USE_FTP_UPLOAD=1\r\nFTP_SERVER=" + server->Address() +
                       "\r\nLOGIN_NAME=maker\r\nLOGIN_PASSWORD=s3cret\r\n",
                   ""}},
                 kMail + "FTPRetries=0\r\n");
  ReadyApplication(run);
  const RunResult result = run.Submit();
  EXPECT_EQ(result.outcome, RunOutcome::Completed);
  EXPECT_EQ(result.successes, 1);
  EXPECT_TRUE(fs::exists(result.mainReport));
}

// A server that stops reading the upload holds the run no longer than the settings' time-out
// without progress; the site fails with its reason and the run ends.
TEST(FtpSession, AStalledUploadEndsAfterTheTimeOut) {
  TempDir served;
  const auto server = Serve(served, "root", {"--stall-data"});
  RunFixture run({{"Uploads", FtpKeys(*server), ""}}, kMail + "FTPRetries=0\r\nHTTPTimeOut=10\r\n");
  // More than the socket buffers of both ends take in.
  WriteBytes(run.home / "dist" / "big.exe", std::string(32 * 1024 * 1024, 'b'));
  run.WriteApp("FILENAME=big.exe\r\nPATH=" + (run.home / "dist" / "big.exe").string() + "\r\n");
  const auto started = Clock::now();
  const RunResult result = run.Submit();
  std::cout << "The stalled upload ended after "
            << std::chrono::duration_cast<std::chrono::seconds>(Clock::now() - started).count()
            << " s\n";
  EXPECT_EQ(result.outcome, RunOutcome::Completed);
  ASSERT_EQ(result.rows.size(), 1u);
  EXPECT_EQ(result.rows[0].result, RowResult::Failed);
  EXPECT_TRUE(result.rows[0].reason.starts_with("FTP " + server->Address() + ": "))
      << result.rows[0].reason;
  std::cout << result.rows[0].reason << "\n";
}

TEST(FtpSession, NoUserNameLogsOnAnonymouslyWithTheSitesPassword) {
  TempDir served;
  const auto server = Serve(served, "root", {}, "anonymous");
  RunFixture run({{"Uploads", FtpKeys(*server, "", "me@acme.test"), ""}}, kMail);
  ReadyApplication(run);
  const RunResult result = run.Submit();
  EXPECT_EQ(result.successes, 1);
  const auto log = server->Log();
  EXPECT_NE(std::find(log.begin(), log.end(), "ANONYMOUS PASS me@acme.test"), log.end());
  EXPECT_NE(std::find(log.begin(), log.end(), "LOGIN anonymous"), log.end());
}

}  // namespace
}  // namespace tavrisk
