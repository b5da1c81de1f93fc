// The e-mail step of whole runs against a loopback SMTP sink: what the sites and the company's
// contact receive, and how failures show.

#include <gtest/gtest.h>

#include "net/mail_reading.hpp"
#include "net/run_fixture.hpp"
#include "net/smtp_sink.hpp"
#include "run/submission_run.hpp"

namespace tavrisk {
namespace {

namespace fs = std::filesystem;
using testing::Read;
using testing::ReadBytes;
using testing::RunFixture;
using testing::RunSite;
using testing::SmtpSink;
using testing::WriteBytes;
using Lines = std::vector<std::string>;

const std::string S = "\xB1";
const std::string kFooter =
    "\n\n\n\n\n"
    "This shareware submission was auto-submitted by Tavrisk, a Halvenor product.\n"
    "For information about Tavrisk software and the free Tavrisk Webmaster Administrator\n"
    "for shareware sites, please visit https://www.tavrisk.example/\n";

RunSite MailSite(const std::string& name, const std::string& keys) {
  return {name, "USE_EMAIL=1\r\nEMAIL_TONAME=" + name + "@site.test\r\n" + keys, ""};
}

bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

class EmailStepTest : public ::testing::Test {
 protected:
  // A run against the sink (or the given server) with these sites; bodies maps a site to
  // its new-submission body script.
  void Prepare(const std::vector<RunSite>& sites,
               const std::vector<std::pair<std::string, std::string>>& bodies,
               const std::vector<std::string>& sinkOptions = {}, std::string server = {}) {
    sink_ = std::make_unique<SmtpSink>(dir_.path() / "sink", sinkOptions);
    if (server.empty()) server = sink_->Address();
    run_ = std::make_unique<RunFixture>(
        sites, "SMTP=" + server + "\r\nEMAIL=me@test\r\nNAME=Me Myself\r\nHTTPTimeOut=10\r\n");
    WriteBytes(run_->home / "companies" / "Acme.dat",
               "[COMPANY]\r\nCONAME=Acme\r\nCONTACT=Boss\r\nCEMAIL=boss@acme.test\r\n");
    WriteBytes(run_->home / "files" / "logo.gif", std::string("GIF89a\0\x01\xff", 9));
    run_->WriteApp("GIFPATH=" + (run_->home / "files" / "logo.gif").string() + "\r\n");
    for (const auto& [site, body] : bodies)
      WriteBytes(run_->home / "sites" / (site + " EMAIL_NEW.scp"), body);
  }
  RunResult Submit() { return run_->Submit(); }
  [[nodiscard]] std::string Page(const RunResult& result, const std::string& site) const {
    return ReadBytes(result.mainReport.parent_path() / (site + " _EMAIL.htm"));
  }

  testing::TempDir dir_;
  std::unique_ptr<SmtpSink> sink_;
  std::unique_ptr<RunFixture> run_;
};

TEST_F(EmailStepTest, TheSiteMailAndTheCopyToTheContact) {
  Prepare({MailSite("Gamma",
                    "EMAIL_SUBJECT=New: %APPNAME%\r\nEMAIL_SEND_COPY=1\r\n"
                    "EMAIL_ATTACH_APPLICATION=1\r\nEMAIL_ATTACH_GIF=1\r\n")},
          {{"Gamma", "Name: %APPNAME%\r\n.\r\nEnd\r\n"}});
  const RunResult result = Submit();
  EXPECT_EQ(result.successes, 1);
  EXPECT_EQ(run_->view.runLog,
            (Lines{"Gamma E-Mailed Information.", "boss@acme.test E-Mailed Copy."}));

  const auto messages = sink_->Messages();
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[0].envelope[1], "FROM me@test");
  EXPECT_EQ(messages[0].envelope.back(), "TO Gamma@site.test");
  EXPECT_EQ(messages[1].envelope.back(), "TO boss@acme.test");

  const auto site = Read(messages[0]);
  ASSERT_GE(site.headers.size(), 3u);
  EXPECT_EQ(Lines(site.headers.begin(), site.headers.begin() + 3),
            (Lines{"X-Mailer", "X-Tavrisk", "From"}));
  EXPECT_TRUE(Contains(messages[0].data, "X-Mailer: Tavrisk 2.26\r\n"));
  EXPECT_EQ(site.Value("From"), "Me Myself <me@test>");
  EXPECT_EQ(site.Value("To"), "Gamma@site.test");
  EXPECT_EQ(site.Value("Subject"), "New: My App");
  EXPECT_EQ(site.charset, "us-ascii");
  EXPECT_EQ(site.text, "Name: My App\n.\nEnd" + kFooter);
  ASSERT_EQ(site.AttachmentNames(), (Lines{"tool.zip", "logo.gif"}));
  EXPECT_EQ(site.attachments[0].second, "PK archive");
  EXPECT_EQ(site.attachments[1].second, std::string("GIF89a\0\x01\xff", 9));

  // The copy: the site's name in the subject, no footer, no archive.
  const auto copy = Read(messages[1]);
  EXPECT_EQ(copy.Value("Subject"), "New: My App (Gamma)");
  EXPECT_EQ(copy.text, "Name: My App\n.\nEnd\n");
  EXPECT_EQ(copy.AttachmentNames(), (Lines{"logo.gif"}));

  // Every stage on the step page, both mails on one page, each named by its recipient and
  // subject.
  const std::string page = Page(result, "Gamma");
  std::size_t at = 0;
  for (const char* stage :
       {"] - <b>To:</b> Gamma@site.test</font>", "] - <b>Subject:</b> New: My App</font>",
        "Opening SMTP Connection", "Preparing Message", "Sending Message", "Mail Sent",
        "Closing Connection", "Connection Closed", "] - <b>To:</b> boss@acme.test</font>",
        "] - <b>Subject:</b> New: My App (Gamma)</font>", "Opening SMTP Connection"}) {
    at = page.find(stage, at);
    EXPECT_NE(at, std::string::npos) << stage;
  }
  EXPECT_EQ(run_->SiteList(),
            "Gamma" + S + "Update" + S + "N/A" + S + "N/A" + S + "7/3/99" + S + "N\r\n");
}

TEST_F(EmailStepTest, SubjectsFallBackAreCutAndSurviveAFailedExpansion) {
  const std::string longSubject(300, 'x');
  Prepare({MailSite("Cut", "EMAIL_SUBJECT=" + longSubject +
                               "\r\nEMAIL_TONAME_UPDATE=upd@site.test\r\n"
                               "EMAIL_SUBJECT_UPDATE=\r\n"),
           MailSite("Plain", "EMAIL_SUBJECT=   \r\n"), MailSite("Odd", "EMAIL_SUBJECT=%NOPE%\r\n")},
          {{"Cut", "body"}, {"Plain", "body"}, {"Odd", "body"}});
  // "Cut" is an update: its update script, address and (empty) update subject.
  WriteBytes(run_->home / "sites" / "Cut EMAIL_UPDATE.scp", "update body");
  WriteBytes(run_->home / "data" / "My App_SITES.dat",
             "Cut" + S + "Update" + S + "N/A" + S + "N/A" + S + "Unknown" + S + "Y\r\n");
  const RunResult result = Submit();
  EXPECT_EQ(result.successes, 3);
  const auto messages = sink_->Messages();
  ASSERT_EQ(messages.size(), 3u);
  const auto cut = Read(messages[0]);
  EXPECT_EQ(messages[0].envelope.back(), "TO upd@site.test");
  EXPECT_EQ(cut.Value("Subject"), std::string(255, 'x'));
  EXPECT_EQ(cut.text, "update body" + kFooter);
  // Sites in catalogue order: Cut, Odd, Plain.
  EXPECT_EQ(Read(messages[1]).Value("Subject"), "");
  EXPECT_EQ(Read(messages[2]).Value("Subject"), "Submission");
}

// The step page shows the recipient and the subject as text, whatever they hold.
TEST_F(EmailStepTest, TheStepPageShowsRecipientAndSubjectAsText) {
  Prepare({MailSite("O&d", "EMAIL_SUBJECT=<b>New</b> & \"%APPNAME%\"\r\n")}, {{"O&d", "body"}});
  const RunResult result = Submit();
  EXPECT_EQ(result.successes, 1);
  const std::string page = Page(result, "O&d");
  EXPECT_TRUE(Contains(page, "] - <b>To:</b> O&amp;d@site.test</font>")) << page;
  EXPECT_TRUE(
      Contains(page, "] - <b>Subject:</b> &lt;b&gt;New&lt;/b&gt; &amp; &quot;My App&quot;</font>"))
      << page;
  EXPECT_FALSE(Contains(page, "<b>New"));
  // The heading names the site and the step.
  EXPECT_TRUE(Contains(page, "<strong>O&amp;d &mdash; EMAIL Log</strong>")) << page;
}

TEST_F(EmailStepTest, TheScriptGoesAsAnAttachmentOnlyWhenItHoldsTheMark) {
  Prepare({MailSite("Marked", "EMAIL_ATTACH_SCRIPT=1\r\n"),
           MailSite("Unmarked", "EMAIL_ATTACH_SCRIPT=1\r\n")},
          {{"Marked",
            "\xBA"
            "Name\xBA%APPNAME%\r\nSecond"},
           {"Unmarked", "Name: %APPNAME%"}});
  WriteBytes(run_->home / "tavrisk.ini", "[Setup]\r\nEncoding=1\r\nCharSet=1\r\n");
  EXPECT_EQ(Submit().successes, 2);
  const auto messages = sink_->Messages();
  ASSERT_EQ(messages.size(), 2u);
  const auto marked = Read(messages[0]);
  EXPECT_EQ(marked.text, "");
  ASSERT_EQ(marked.AttachmentNames(), (Lines{"tvwascript.tmp"}));
  // Uuencoded, byte for byte: the expanded script as CR LF lines.
  EXPECT_EQ(marked.attachments[0].second,
            "\xBA"
            "Name\xBAMy App\r\nSecond\r\n");
  // The next site that may send its script as a file clears the old one first.
  EXPECT_FALSE(fs::exists(run_->home / "files" / "tvwascript.tmp"));
  const auto unmarked = Read(messages[1]);
  EXPECT_EQ(unmarked.charset, "iso-8859-1");
  EXPECT_EQ(unmarked.text, "Name: My App" + kFooter);
  EXPECT_TRUE(unmarked.attachments.empty());
}

TEST_F(EmailStepTest, ScriptProblemsSendNothing) {
  Prepare({MailSite("Blank", ""), MailSite("Broken", "")},
          {{"Blank", "  \r\n"}, {"Broken", "Hello %NOPE%"}});
  const RunResult result = Submit();
  EXPECT_EQ(result.failures, 2);
  EXPECT_EQ(run_->view.runLog,
            (Lines{"No Engine Script For EMAIL Post For: Blank", "Unable to post EMAIL to: Blank",
                   "Blank EMail ERROR!!!", "Unable to post Email to: Broken"}));
  EXPECT_TRUE(Contains(Page(result, "Broken"), "SCRIPT ERROR FOR Broken"));
  EXPECT_EQ(sink_->Connections(), 0);
}

TEST_F(EmailStepTest, ARefusedRecipientFailsTheRowAndSendsNoCopy) {
  Prepare({MailSite("Gamma", "EMAIL_SEND_COPY=1\r\n")}, {{"Gamma", "body"}},
          {"--refuse-rcpt", "Gamma@site.test"});
  const RunResult result = Submit();
  EXPECT_EQ(result.failures, 1);
  // The session's own lines only: the client's failure was told there, the server's reply
  // after the line that says the address was refused.
  EXPECT_EQ(run_->view.runLog,
            (Lines{"ERROR -> Address Rejected By Server",
                   "550 5.1.1 <Gamma@site.test>: Recipient address rejected", "SMTP Error"}));
  EXPECT_TRUE(Contains(Page(result, "Gamma"), "ERROR -&gt; Address Rejected By Server") ||
              Contains(Page(result, "Gamma"), "ERROR -> Address Rejected By Server"));
  EXPECT_TRUE(sink_->Messages().empty());
  EXPECT_EQ(sink_->Connections(), 1);
  EXPECT_EQ(run_->SiteList(),
            "Gamma" + S + "New" + S + "N/A" + S + "N/A" + S + "Unknown" + S + "Y\r\n");
}

TEST_F(EmailStepTest, AServerThatIsDownFailsTheRow) {
  // A port nothing listens on: the sink's, once it is gone.
  std::string address;
  {
    SmtpSink gone(dir_.path() / "gone");
    address = gone.Address();
  }
  Prepare({MailSite("Gamma", "")}, {{"Gamma", "body"}}, {}, address);
  const RunResult result = Submit();
  EXPECT_EQ(result.failures, 1);
  EXPECT_EQ(run_->view.runLog, (Lines{"SMTP Error"}));
  ASSERT_EQ(run_->view.results.size(), 2u);
  EXPECT_EQ(run_->view.results[0], "failed  Gamma: EMAIL " + address + ": Connection refused");
  EXPECT_TRUE(Contains(Page(result, "Gamma"), "ERROR -") &&
              Contains(Page(result, "Gamma"), "Connection refused"));
}

TEST_F(EmailStepTest, SkipDuringTheSendCancelsIt) {
  Prepare({MailSite("Gamma", "EMAIL_SEND_COPY=1\r\n")}, {{"Gamma", "body"}},
          {"--delay-data", "20"});
  bool skipped = false;
  run_->pump.hook = [&] {
    if (!skipped && run_->ws->Run().Display().mailStatus == "Sending Mail...") {
      skipped = true;
      run_->ws->Run().Skip();
    }
  };
  const RunResult result = Submit();
  EXPECT_TRUE(skipped);
  EXPECT_EQ(result.failures, 1);
  EXPECT_EQ(run_->view.runLog, (Lines{"SKIPPED -> Gamma - "}));
  EXPECT_TRUE(Contains(Page(result, "Gamma"), "MailSend Operation Canceled!"));
  EXPECT_TRUE(sink_->Messages().empty());
}

// The data files are cp1252. A site mail and its copy keep every character the user typed:
// the body, the subject and the sender's name arrive and decode as typed, in the least
// character set that carries them (windows-1252 for the euro sign, ISO-8859-1 without it).
TEST_F(EmailStepTest, AccentsAndTheEuroSignArriveAsTyped) {
  Prepare({MailSite("Euro", "EMAIL_SUBJECT=Caf\xE9 na\xEFve \x80 5\r\nEMAIL_SEND_COPY=1\r\n"),
           MailSite("Latin",
                    "EMAIL_SUBJECT=R\xE9sum\xE9 Gr\xFC\xDF"
                    "e\r\n")},
          {{"Euro", "Caf\xE9 \x85 na\xEFve, r\xE9sum\xE9\r\nPreis: 5 \x80\r\n"},
           {"Latin",
            "Stra\xDF"
            "e \xFC"
            "ber Caf\xE9\r\n"}});
  WriteBytes(run_->home / "settings.dat",
             "[SETTINGS]\r\nSMTP=" + sink_->Address() +
                 "\r\nEMAIL=me@test\r\nNAME=J\xFCrgen Wei\xDF\r\nHTTPTimeOut=10\r\n");
  const RunResult result = Submit();
  EXPECT_EQ(result.successes, 2);
  const auto messages = sink_->Messages();
  ASSERT_EQ(messages.size(), 3u);  // Euro, its copy, Latin
  const std::string from = "J\xC3\xBCrgen Wei\xC3\x9F <me@test>";
  const std::string euroSubject = "Caf\xC3\xA9 na\xC3\xAFve \xE2\x82\xAC 5";
  const std::string euroText =
      "Caf\xC3\xA9 \xE2\x80\xA6 na\xC3\xAFve, r\xC3\xA9sum\xC3\xA9\nPreis: 5 \xE2\x82\xAC";
  const struct {
    std::string subject;
    std::string text;
    const char* charset;
  } expected[] = {
      {euroSubject, euroText + kFooter, "windows-1252"},
      {euroSubject + " (Euro)", euroText + "\n", "windows-1252"},
      {"R\xC3\xA9sum\xC3\xA9 Gr\xC3\xBC\xC3\x9F"
       "e",
       "Stra\xC3\x9F"
       "e \xC3\xBC"
       "ber Caf\xC3\xA9" +
           kFooter,
       "iso-8859-1"},
  };
  for (std::size_t i = 0; i < messages.size(); ++i) {
    SCOPED_TRACE(i);
    const auto mail = Read(messages[i]);
    EXPECT_EQ(mail.Value("From"), from);
    EXPECT_EQ(mail.Value("Subject"), expected[i].subject);
    EXPECT_EQ(mail.charset, expected[i].charset);
    EXPECT_EQ(mail.text, expected[i].text);
  }
}

// A refused recipient names its cause: the server's own reply line follows the line that
// says the address was refused, in the run log and on the step page (as text there).
TEST_F(EmailStepTest, ARefusedRecipientIsFollowedByTheServersReply) {
  const struct {
    std::string reply;
    std::string shown;  // on the step page
  } cases[] = {
      {"530 5.7.0 Authentication required", "530 5.7.0 Authentication required"},
      {"451 4.7.1 <Gamma@site.test>: Recipient address rejected: Greylisted",
       "451 4.7.1 &lt;Gamma@site.test&gt;: Recipient address rejected: Greylisted"},
  };
  for (const auto& [reply, shown] : cases) {
    SCOPED_TRACE(reply);
    Prepare({MailSite("Gamma", "")}, {{"Gamma", "body"}}, {"--rcpt-reply", reply});
    const RunResult result = Submit();
    EXPECT_EQ(result.failures, 1);
    EXPECT_EQ(run_->view.runLog,
              (Lines{"ERROR -> Address Rejected By Server", reply, "SMTP Error"}));
    const std::string page = Page(result, "Gamma");
    const std::size_t rejected = page.find("ERROR -&gt; Address Rejected By Server");
    ASSERT_NE(rejected, std::string::npos) << page;
    EXPECT_NE(page.find("ERROR -&gt; " + shown, rejected), std::string::npos) << page;
    EXPECT_FALSE(Contains(page, "<Gamma@site.test>"));
    EXPECT_TRUE(sink_->Messages().empty());
  }
}

}  // namespace
}  // namespace tavrisk
