// A preview run against real loopback peers: nothing reaches them, nothing is booked or left
// behind, and what the preview shows is what the real run then sends.

#include <gtest/gtest.h>

#include "net/ftp_server.hpp"
#include "net/http_recorder.hpp"
#include "net/run_fixture.hpp"
#include "net/smtp_sink.hpp"
#include "run/submission_run.hpp"

namespace tavrisk {
namespace {

namespace fs = std::filesystem;
using testing::ReadBytes;
using testing::WriteBytes;
using Lines = std::vector<std::string>;

bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// The lines after the first that starts with `from`, up to the first that starts with
// `until` (or the end).
Lines Between(const Lines& lines, const std::string& from, const std::string& until) {
  // The order of the three tests in the loop decides what is kept. Lines a, from, b, c, until give
  // b and c: the end is tested before a line is added, and the start only after, so neither marker
  // gets in. An `until` before the start is ignored, and without a start the result is empty.
  Lines out;
  bool in = false;
  for (const std::string& line : lines) {
    // Every string starts with an empty one, so without the test for an empty `until` the loop
    // would stop at the first line after the start.
    if (in && !until.empty() && line.starts_with(until)) break;
    if (in) out.push_back(line);
    if (!in && line.starts_with(from)) in = true;
  }
  return out;
}

// Puts back the line ends that the log's lines lack, the last one included: the lines "a" and ""
// become "a", CRLF, CRLF.
std::string Joined(const Lines& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

// One site, Mix, uses all three ways of posting (FTP, HTTP and e-mail), each aimed at a loopback
// peer that is really running. A preview that did connect would therefore leave traces at the
// peers.
class PreviewRunTest : public ::testing::Test {
 protected:
  PreviewRunTest() {
    // Built in the constructor's body because the texts need the peers' addresses, which are known
    // only once the peers, members declared above run_, have started.
    run_ = std::make_unique<testing::RunFixture>(
        std::vector<testing::RunSite>{
            {"Mix",
             "USE_FTP_UPLOAD=1\r\nFTP_SERVER=" + ftp_.Address() +
                 "\r\nLOGIN_NAME=maker\r\nLOGIN_PASSWORD=s3cret\r\nREMOTE_PATH=/incoming/\r\n"
                 "USE_ZIP_FILE=1\r\nUSE_HTTP_POST=1\r\nHTTP_NEW_SCRIPT_URL=" +
                 http_.Url("/add") +
                 "\r\nHTTP_OK_TEXT=Thank you\r\nUSE_EMAIL=1\r\nEMAIL_TONAME=mix@site.test\r\n"
                 "EMAIL_SUBJECT=New: %APPNAME%\r\n",
             "a=%APPNAME%&b=1\r\n"}},
        "SMTP=" + sink_.Address() + "\r\nEMAIL=me@test\r\nNAME=Me\r\nFTPRetries=0\r\n");
    // A line with a single dot ends a message in SMTP, so this body has the case that must be
    // escaped on its way to the server.
    WriteBytes(run_->home / "sites" / "Mix EMAIL_NEW.scp", "Hello from %APPNAME%\r\n.\r\nBye");
    // These eight characters are the "8 bytes" that the FTP page is expected to give for the
    // archive's member.
    WriteBytes(run_->home / "dist" / "setup.exe", "MZ setup");
    run_->WriteApp("PATH=" + (run_->home / "dist" / "setup.exe").string() + "\r\n");
    run_->Open();
  }

  // Sorted because a directory iterator promises no order; two listings of the same folder could
  // otherwise differ. Only names are compared, not contents.
  [[nodiscard]] Lines FilesFolder() const {
    Lines names;
    for (const auto& entry : fs::directory_iterator(run_->home / "files"))
      names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  // Makes the folder that the site's REMOTE_PATH names, yet returns its parent, which is the
  // server's root. Called in ftp_'s initializer, so the folder is there before the server starts.
  static fs::path Made(const fs::path& folder) {
    fs::create_directories(folder / "incoming");
    return folder;
  }

  // dir_ has to come first, as the initializers of ftp_ and sink_ use its path; run_ comes last
  // and so is destroyed before the peers it talks to.
  testing::TempDir dir_;
  testing::HttpRecorder http_;
  testing::FtpServer ftp_{Made(dir_.path() / "root"), "maker", "s3cret", dir_.path() / "ftp.log"};
  testing::SmtpSink sink_{dir_.path() / "sink"};
  std::unique_ptr<testing::RunFixture> run_;
};

TEST_F(PreviewRunTest, APreviewSendsNothingAndLeavesEverythingAsItWas) {
  // Taken before the preview, to be compared with the state after it.
  const std::string listBefore = run_->SiteList();
  const Lines filesBefore = FilesFolder();
  const RunResult result =
      run_->ws->Run().Preview({run_->view, run_->dialogs, run_->pump, run_->clients, 0, {}});
  EXPECT_EQ(result.outcome, RunOutcome::Completed);
  EXPECT_EQ(result.successes, 1);
  // No line claims that anything went out.
  EXPECT_EQ(run_->view.runLog, (Lines{"Would upload setup.zip to Mix", "Would post HTTP to: Mix",
                                      "Mix would be e-mailed."}));
  EXPECT_EQ(run_->view.results, (Lines{"would post  Mix",
                                       "Preview: 1 would be posted, 0 failed, 0 skipped - nothing "
                                       "was sent"}));
  EXPECT_EQ(run_->dialogs.asked.size(), 1u);
  EXPECT_TRUE(run_->dialogs.asked[0].preview);

  EXPECT_TRUE(http_.Requests().empty());
  EXPECT_TRUE(ftp_.Log().empty());
  // Counts connections, not messages, so even a connection that sent no mail would fail the test.
  EXPECT_EQ(sink_.Connections(), 0);
  EXPECT_EQ(run_->SiteList(), listBefore);
  EXPECT_EQ(FilesFolder(), filesBefore);

  // The report says it is a preview and shows each step's would-be transfer.
  EXPECT_TRUE(result.mainReport.parent_path().filename().string().ends_with(" Preview"));
  EXPECT_TRUE(Contains(ReadBytes(result.mainReport), "<title>Preview - Submission Report"));
  const fs::path folder = result.mainReport.parent_path();
  const std::string ftpPage = ReadBytes(folder / "Mix _FTP.htm");
  EXPECT_TRUE(Contains(ftpPage, "Preview: FTP server " + ftp_.Address()));
  EXPECT_TRUE(Contains(ftpPage, "Preview: user maker, password ********"));
  // Searches the whole page, so the password may not turn up in any other line either.
  EXPECT_FALSE(Contains(ftpPage, "s3cret"));
  EXPECT_TRUE(Contains(ftpPage, "as /incoming/setup.zip (binary, "));
  EXPECT_TRUE(Contains(ftpPage, "archive member setup.exe (8 bytes)"));
  EXPECT_TRUE(Contains(ReadBytes(folder / "Mix _HTTP.htm"), "POST /add HTTP/1.1"));
  // What the real run would check of the site's reply.
  EXPECT_TRUE(Contains(ReadBytes(folder / "Mix _HTTP.htm"),
                       "Preview: the site's reply would be checked for a status below 400, "
                       "&quot;Thank you&quot;"));
  const std::string mailPage = ReadBytes(folder / "Mix _EMAIL.htm");
  // The page is HTML, so the angle brackets of the SMTP command are looked for as entities.
  EXPECT_TRUE(Contains(mailPage, "RCPT TO:&lt;mix@site.test&gt;"));
  EXPECT_TRUE(Contains(mailPage, "Subject: New: My App"));
}

TEST_F(PreviewRunTest, APreviewAfterARunThatResetEveryRowSaysSo) {
  // The real run has to succeed first: it is what leaves no row marked to post, the state this
  // preview must explain.
  ASSERT_EQ(run_->Submit().successes, 1);  // "Reset to No Post" is on by default
  run_->prompter.log.clear();
  const RunResult result =
      run_->ws->Run().Preview({run_->view, run_->dialogs, run_->pump, run_->clients, 0, {}});
  EXPECT_EQ(result.outcome, RunOutcome::NotStarted);
  EXPECT_EQ(run_->prompter.log,
            (Lines{"beep", std::string("error: ") + kNothingToPreviewAfterResetMessage}));
}

TEST_F(PreviewRunTest, TheEndOfAPreviewSaysNothingWasSent) {
  (void)run_->ws->Run().Preview({run_->view, run_->dialogs, run_->pump, run_->clients, 0, {}});
  EXPECT_EQ(run_->prompter.log.back(),
            "ask: Preview done: nothing was sent. View the preview report?");
}

TEST_F(PreviewRunTest, ThePreviewShowsTheBytesTheRealRunSends) {
  (void)run_->ws->Run().Preview({run_->view, run_->dialogs, run_->pump, run_->clients, 0, {}});
  // A copy, made before the real run can change the view's log.
  const Lines shown = run_->view.transferLog;
  const std::string request =
      Joined(Between(shown, "Preview: the request that would be sent:", "Preview: the mail"));
  // The empty `until` takes the rest of the log, from the line after the recipient to the end. Not
  // const, as the stamped lines are removed from it below.
  Lines message = Between(shown, "RCPT TO:<", "");

  const RunResult result = run_->Submit();
  ASSERT_EQ(result.successes, 1);
  const auto requests = http_.Requests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(request, requests[0]);

  const auto mails = sink_.Messages();
  ASSERT_EQ(mails.size(), 1u);
  Lines received;
  std::string data = mails[0].data;
  // Splits at each CRLF. The data "a", CRLF, "b" gives two lines: the last has no CRLF, so substr
  // takes what is left and `at` jumps to the end. A closing CRLF adds no empty line.
  for (std::size_t at = 0; at < data.size();) {
    const auto end = data.find("\r\n", at);
    received.push_back(data.substr(at, end - at));
    at = end == std::string::npos ? data.size() : end + 2;
  }
  // These two headers are made anew for each mail, so they differ between preview and run; they
  // are dropped from both sides, and all other lines must match in order.
  const auto stamped = [](const std::string& line) {
    return line.starts_with("Date: ") || line.starts_with("Message-ID: ");
  };
  std::erase_if(received, stamped);
  std::erase_if(message, stamped);
  EXPECT_EQ(message, received);
}

}  // namespace
}  // namespace tavrisk
