// The two mails to partners against a loopback SMTP sink: Simtel's upload request and a site
// contributed to the maker.

#include <gtest/gtest.h>

#include "app/workspace.hpp"
#include "net/curl_smtp_client.hpp"
#include "net/mail_reading.hpp"
#include "net/smtp_sink.hpp"
#include "support/scripted_prompter.hpp"
#include "support/temp_dir.hpp"

namespace tavrisk {
namespace {

namespace fs = std::filesystem;
using testing::Read;
using testing::ReadBytes;
using testing::ScriptedPrompter;
using testing::SmtpSink;
using testing::WriteBytes;
using Lines = std::vector<std::string>;

// Each test writes a small data home to disk, opens a Workspace on it and mails through the real
// CurlSmtpClient to a sink of its own. The prompter's log stands for what the user sees and is
// compared whole in most checks, so one prompt too many fails a test as surely as a missing one.
class PartnerMailTest : public ::testing::Test {
 protected:
  // Writes the data home first and opens the workspace last, since the workspace reads these
  // files. Both arguments are pasted behind a section header, so each must be empty or made of
  // whole lines ending in CRLF.
  void Open(const std::string& settings, const std::string& company) {
    WriteBytes(home_ / "sites" / "Sites.dat", "Simtel\r\nSimtel 16bit\r\n");
    WriteBytes(home_ / "sites" / "User_Sites.dat", "Mine\r\n");
    // The password's key is in lower case with spaces around the equals sign, so a filter that
    // looks only for the text LOGIN_PASSWORD= would let it through in the contribution test.
    for (const char* site : {"Simtel", "Simtel 16bit", "Mine"})
      WriteBytes(home_ / "sites" / (std::string(site) + ".ini"),
                 "[SETTINGS]\r\nUSE_FTP_UPLOAD=1\r\nLOGIN_NAME=jane\r\nlogin_password = "
                 "s3cret\r\nREMOTE_PATH=/in/\r\n");
    WriteBytes(home_ / "companies" / "companies.dat", "Acme\r\n");
    WriteBytes(home_ / "companies" / "Acme.dat", "[COMPANY]\r\nCONAME=Acme\r\n" + company);
    WriteBytes(home_ / "data" / "Applications.dat", "Tool\r\n");
    WriteBytes(home_ / "data" / "Tool.dat", "[COMPANY]\r\nCONAME=Acme\r\n[APPINFO]\r\n");
    WriteBytes(home_ / "settings.dat", "[SETTINGS]\r\n" + settings);
    ws_ = std::make_unique<Workspace>(home_, UserStore(home_ / "store"), prompter_, clock_);
    ASSERT_TRUE(ws_->Open());
    ASSERT_TRUE(ws_->Profiles().SelectApplicationNamed("Tool"));
    // Drops whatever opening and selecting may have logged, so that a test compares only the
    // prompts of its own actions.
    prompter_.log.clear();
  }
  // One mark for each row, in the order of the site list: YNN means that the first of the three
  // sites is still to be posted and the other two are not.
  [[nodiscard]] std::string Posts() const {
    std::string marks;
    for (const SiteRow& row : ws_->SiteList().Rows()) marks += row.P ? 'Y' : 'N';
    return marks;
  }

  // The order of these members matters: home_ is built from dir_, and ws_ is built with prompter_
  // and clock_. As members are destroyed in reverse, the workspace goes before them and the folder
  // goes last.
  testing::TempDir dir_;
  fs::path home_ = dir_.path() / "home";
  ScriptedPrompter prompter_;
  FixedClock clock_{DateTime{1999, 3, 7, 14, 5, 9, 7}};
  std::unique_ptr<Workspace> ws_;
  CurlSmtpClient client_;
  NoPump pump_;
};

TEST_F(PartnerMailTest, SimtelRequestGoesOutAndTakesSimtelOutOfTheRun) {
  SmtpSink sink(dir_.path() / "sink");
  // The old name, address and server all differ from those put into the request below, so the
  // checks at the end can tell that the settings were replaced.
  Open("SMTP=old.test\r\nEMAIL=old@test\r\nNAME=Old\r\n", "");
  SimtelRequest r = ws_->SimtelRequests().Initial();
  r.fullName = "Jane Doe";
  r.replyTo = "jane@example.com";
  // The settings still name old.test here, so a mail that arrives at the sink shows that the
  // request's own server was used.
  r.smtpServer = sink.Address();
  r.application = "Tool";
  r.description = "A tool for everyone.";
  r.homePage = "http://example.com/";
  r.status = SimtelStatus::Freeware;
  r.author = true;
  ASSERT_TRUE(ws_->SimtelRequests().SendRequest(r, client_, pump_));
  EXPECT_EQ(prompter_.log, (Lines{"info: Message sent successfully to server"}));

  const auto messages = sink.Messages();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].envelope[1], "FROM jane@example.com");
  EXPECT_EQ(messages[0].envelope.back(), "TO upload-info@simtel.example");
  const auto mail = Read(messages[0]);
  EXPECT_EQ(mail.headers.at(0), "X-Mailer");
  // Looked for in the raw data, as the address(name) form is part of what is checked. The CRLF on
  // both sides makes it match a whole header line, not a part of one.
  EXPECT_NE(messages[0].data.find("\r\nFrom: jane@example.com(Jane Doe)\r\n"), std::string::npos);
  EXPECT_EQ(mail.Value("Reply-To"), "jane@example.com");
  EXPECT_EQ(mail.Value("Subject"), "Simtel Upload Request - Tool");
  EXPECT_EQ(mail.text,
            "Application Name: Tool\nPlatform: Win95/98\n\nA tool for everyone.\n\n"
            "Status: Freeware\n\nRequest for upload instructions by:\nJane Doe\n"
            "jane@example.com\nHomePage: http://example.com/\n\n"
            "This Tavrisk user has indicated that he/she is\n"
            "the author or the author's authorized agent.\n\n\n==\n"
            "Request processed through Tavrisk\n");

  // Simtel is out of this run; the name, address and server are the settings now.
  EXPECT_EQ(Posts(), "YNN");
  const Settings& s = ws_->Config().Values();
  EXPECT_EQ(s.NAME, "Jane Doe");
  EXPECT_EQ(s.EMAIL, "jane@example.com");
  EXPECT_EQ(s.SMTP, sink.Address());
  // The values above are those in memory; this one shows that the new name is also in the file by
  // the time SendRequest has returned.
  EXPECT_NE(ReadBytes(home_ / "settings.dat").find("NAME=Jane Doe"), std::string::npos);
}

TEST_F(PartnerMailTest, AFailedSimtelRequestIsShownAndChangesNothing) {
  // The sink turns the message down with a 554 reply, so the failure comes from the server and not
  // from a check made before connecting.
  SmtpSink sink(dir_.path() / "sink", {"--refuse-data"});
  Open("SMTP=old.test\r\nEMAIL=old@test\r\nNAME=Old\r\n", "");
  SimtelRequest r = ws_->SimtelRequests().Initial();
  r.smtpServer = sink.Address();
  r.application = "Tool";
  r.description = "A tool.";
  r.author = true;
  EXPECT_FALSE(ws_->SimtelRequests().SendRequest(r, client_, pump_));
  ASSERT_EQ(prompter_.log.size(), 1u);
  // Only the start of the message is fixed, the kind of prompt and the reply code; the rest is
  // printed if the check fails.
  EXPECT_EQ(prompter_.log[0].rfind("error: 554", 0), 0u) << prompter_.log[0];
  EXPECT_EQ(Posts(), "YYY");
  // The request named the sink's address, so old.test shows that a request's values become the
  // settings only once the mail has gone out.
  EXPECT_EQ(ws_->Config().Values().SMTP, "old.test");
}

TEST_F(PartnerMailTest, AContributionMailsTheSitesFilesInOrder) {
  SmtpSink sink(dir_.path() / "sink");
  // Unlike the Simtel request, a contribution takes its server and recipient from the settings and
  // its sender from the company's contact fields.
  Open("MakerMailServer=" + sink.Address() + "\r\nEngineSubmissionMailbox=engines@maker.test\r\n",
       "CONTACT=Jane Doe\r\nCEMAIL=jane@example.com\r\n");
  // Written after the workspace has opened but before the site is selected, so the script must be
  // found no earlier than that.
  WriteBytes(home_ / "sites" / "Mine HTTP_NEW.scp", "a=%APPNAME%\r\n");
  ASSERT_TRUE(ws_->Builder().SelectSiteNamed("Mine"));
  bool sending = false;
  EXPECT_EQ(ws_->Contribution().Submit(client_, pump_, [&] { sending = true; }),
            ContributionOutcome::Sent);
  EXPECT_TRUE(sending);
  EXPECT_EQ(prompter_.log, (Lines{"beep", "info: Submission Sent. Thank You!"}));
  EXPECT_FALSE(ws_->Builder().ContributeShown());

  const auto messages = sink.Messages();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].envelope[1], "FROM jane@example.com");
  EXPECT_EQ(messages[0].envelope.back(), "TO engines@maker.test");
  const auto mail = Read(messages[0]);
  EXPECT_EQ(mail.Value("From"), "Jane Doe <jane@example.com>");
  EXPECT_EQ(mail.Value("To"), "Tavrisk Engine Submissions <engines@maker.test>");
  EXPECT_EQ(mail.Value("Subject"), "New Site Submission for: Mine");
  EXPECT_EQ(mail.text, "New Site Submission for: Mine\n");
  // The order is part of the check, and the lines below rely on it: attachment 0 is the settings
  // file and attachment 1 the script.
  EXPECT_EQ(mail.AttachmentNames(), (Lines{"Mine.ini", "Mine HTTP_NEW.scp"}));
  // The maker gets the site's switches, never the user's FTP password; the file itself keeps it.
  EXPECT_EQ(mail.attachments[0].second,
            "[SETTINGS]\r\nUSE_FTP_UPLOAD=1\r\nLOGIN_NAME=jane\r\nREMOTE_PATH=/in/\r\n");
  EXPECT_EQ(ReadBytes(home_ / "sites" / "Mine.ini"),
            "[SETTINGS]\r\nUSE_FTP_UPLOAD=1\r\nLOGIN_NAME=jane\r\nlogin_password = "
            "s3cret\r\nREMOTE_PATH=/in/\r\n");
  // The placeholder arrives as it stands: the script is mailed as a template, not filled in for
  // the selected application.
  EXPECT_EQ(mail.attachments[1].second, "a=%APPNAME%\r\n");
}

TEST_F(PartnerMailTest, AContributionNeedsTheContactAndTellsAFailure) {
  // The sink refuses just this recipient, which matters only to the second attempt; the first has
  // to stop before any connection is made.
  SmtpSink sink(dir_.path() / "sink", {"--refuse-rcpt", "engines@maker.test"});
  // A contact address without "@" stops it even with a name.
  Open("MakerMailServer=" + sink.Address() + "\r\nEngineSubmissionMailbox=engines@maker.test\r\n",
       "CONTACT=Jane Doe\r\nCEMAIL=jane.example.com\r\n");
  ASSERT_TRUE(ws_->Builder().SelectSiteNamed("Mine"));
  EXPECT_EQ(ws_->Contribution().Submit(client_, pump_), ContributionOutcome::ContactMissing);
  EXPECT_EQ(prompter_.log,
            (Lines{"beep",
                   "info: You do not have your company contact info filled in. Please do so "
                   "now!"}));
  EXPECT_EQ(sink.Connections(), 0);

  prompter_.log.clear();
  // Only the address changes between the two attempts, so it alone decided the first outcome. The
  // second gets past the contact check and fails at the sink instead.
  ws_->Profiles().SetCompanyField(&CompanyInfo::CEMAIL, "jane@example.com");
  EXPECT_EQ(ws_->Contribution().Submit(client_, pump_), ContributionOutcome::Failed);
  EXPECT_EQ(prompter_.log, (Lines{"beep", "info: ERROR -> Submission Could Not Be Sent!"}));
  EXPECT_TRUE(sink.Messages().empty());
}

}  // namespace
}  // namespace tavrisk
