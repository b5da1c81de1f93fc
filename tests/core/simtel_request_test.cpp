/*
 * Checks the request for upload instructions that is mailed to Simtel, from the text of the mail
 * to what the dialog does with the site list. The first tests call the free functions that build
 * the body and the message and that check single entries. The others open a Workspace on a small
 * home with one application and three sites, two of them Simtel's, and follow refusals and
 * passwords through SimtelRequests(). What they look at is the prompter's log, the marks in the
 * site list and the site files.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/workspace.hpp"
#include "engines/simtel_password.hpp"
#include "partners/simtel_request.hpp"
#include "support/scripted_prompter.hpp"
#include "support/temp_dir.hpp"

namespace tavrisk {
namespace {

namespace fs = std::filesystem;
using testing::ReadBytes;
using testing::ScriptedPrompter;
using testing::WriteBytes;
using Lines = std::vector<std::string>;

// Refusals happen before anything is sent: a client that is called fails the test.
class NoMailClient final : public MailClient {
 public:
  MailResult Send(const MailEnvelope&, const std::string&, MailEvents&, Pump&) override {
    // ADD_FAILURE records the failure and carries on, so a result can still be returned; FAIL
    // would not compile in a function that returns a value.
    ADD_FAILURE() << "a mail was sent";
    return {};
  }
  void Cancel() override {}
};

// A request with nothing missing, which the tests then spoil one field at a time. Platform, status
// and uploadedBefore keep their defaults, which the body shows as Win95/98 and Shareware with no
// note at the top.
SimtelRequest Complete() {
  SimtelRequest r;
  r.fullName = "Jane Doe";
  r.replyTo = "jane@example.com";
  r.smtpServer = "mail.example.com";
  r.homePage = "http://example.com/";
  r.application = "Tool";
  r.description = "A tool.";
  r.author = true;
  return r;
}

TEST(SimtelRequestMail, TheBodyFollowsTheRequestLineByLine) {
  SimtelRequest r = Complete();
  EXPECT_EQ(
      SimtelRequestBody(r),
      (Lines{"Application Name: Tool", "Platform: Win95/98", "", "A tool.", "", "Status: Shareware",
             "", "Request for upload instructions by:", "Jane Doe", "jane@example.com",
             "HomePage: http://example.com/", "", "This Tavrisk user has indicated that he/she is",
             "the author or the author's authorized agent.", "", "",
             "==", "Request processed through Tavrisk"}));

  r.uploadedBefore = true;
  r.platform = SimtelPlatform::Win31;
  r.status = SimtelStatus::PublicDomain;
  r.homePage.clear();
  // 80 characters of description: wrapped at 72, the blank kept at the end of the line. the blank
  // kept at the end of the line.
  r.description = std::string(60, 'a') + " " + std::string(19, 'b');
  const Lines body = SimtelRequestBody(r);
  const Lines head(body.begin(), body.begin() + 8);
  EXPECT_EQ(head, (Lines{"Note: This user requires updated upload instructions.", "",
                         "Application Name: Tool", "Platform: Win3.x", "",
                         std::string(60, 'a') + " ", std::string(19, 'b'), ""}));
  // The status was at index 5 in the first body. The note and the empty line after it move it down
  // by two, and the second line of the description by one more.
  EXPECT_EQ(body[8], "Status: Public Domain");
  // An empty home page keeps its line, with the blank after the colon.
  EXPECT_EQ(body[13], "HomePage: ");
}

TEST(SimtelRequestMail, IsAddressedFromTheAuthorWithTheNameInBrackets) {
  const MailMessage m = SimtelRequestMail(Complete(), "upload-info@simtel.example");
  EXPECT_EQ(m.recipient, "upload-info@simtel.example");
  EXPECT_EQ(m.senderAddress, "jane@example.com");
  EXPECT_EQ(m.senderName, "Jane Doe");
  EXPECT_TRUE(m.nameAsComment);
  EXPECT_EQ(m.replyTo, "jane@example.com");
  EXPECT_EQ(m.subject, "Simtel Upload Request - Tool");
  ASSERT_EQ(m.extraHeaders.size(), 1u);
  EXPECT_EQ(m.extraHeaders[0].first, "X-Mailer");
  EXPECT_EQ(m.extraHeaders[0].second, "Tavrisk 2.26");
}

// The two platforms Simtel takes through Tavrisk come back as chosen, without a word. The other
// two each give one message and fall back to Win95, so the caller gets a usable platform in each
// case.
TEST(SimtelRequestDialog, MsDosAndWindowsNtAreToldAndLeaveWin95) {
  ScriptedPrompter prompter;
  EXPECT_EQ(ChooseSimtelPlatform(SimtelPlatform::Win31, prompter), SimtelPlatform::Win31);
  EXPECT_EQ(ChooseSimtelPlatform(SimtelPlatform::Win95, prompter), SimtelPlatform::Win95);
  EXPECT_TRUE(prompter.log.empty());
  EXPECT_EQ(ChooseSimtelPlatform(SimtelPlatform::MsDos, prompter), SimtelPlatform::Win95);
  EXPECT_EQ(ChooseSimtelPlatform(SimtelPlatform::WinNt, prompter), SimtelPlatform::Win95);
  EXPECT_EQ(prompter.log,
            (Lines{"info: Tavrisk does not support submission of MS-DOS software.  You will need "
                   "to manually submit MS-DOS software to Simtel.",
                   "info: IMPORTANT NOTE:  Simtel does not have a Windows NT archive.  Do not "
                   "attempt to upload Windows NT specific software to Simtel."}));
}

TEST(SimtelRequestDialog, ADotOrBracketInTheFullNameIsWarnedAbout) {
  ScriptedPrompter prompter;
  // The check sees one character at a time; letters and the blank between names pass.
  for (const char c : std::string("Jane Q")) CheckSimtelFullNameCharacter(c, prompter);
  EXPECT_TRUE(prompter.log.empty());
  CheckSimtelFullNameCharacter('.', prompter);
  CheckSimtelFullNameCharacter('(', prompter);
  // Two copies of the same text, one for each refused character.
  EXPECT_EQ(prompter.log, (Lines(2,
                                 "info: This field should contain your FULL NAME.  You have "
                                 "entered an invalid character.")));
}

class SimtelDialogTest : public ::testing::Test {
 protected:
  // Lays out the files a workspace needs before opening it. EXPECT is used because ASSERT returns
  // from the function, which a constructor does not allow.
  SimtelDialogTest() {
    WriteBytes(home_ / "sites" / "Sites.dat", "Simtel\r\nSimtel 16bit\r\nOther\r\n");
    for (const char* site : {"Simtel", "Simtel 16bit", "Other"})
      WriteBytes(home_ / "sites" / (std::string(site) + ".ini"),
                 "[SETTINGS]\r\nUSE_FTP_UPLOAD=1\r\nLOGIN_PASSWORD=\r\n");
    WriteBytes(home_ / "data" / "Applications.dat", "Tool\r\n");
    WriteBytes(home_ / "data" / "Tool.dat", "[COMPANY]\r\nCONAME=\r\n[APPINFO]\r\n");
    // The fields of a row are separated by the byte B1. A hex escape takes in all hex digits that
    // follow it, so a field beginning with a digit or a letter from A to F would need the literal
    // split before it.
    WriteBytes(home_ / "data" / "Tool_SITES.dat",
               "Y\xB1Other\xB1New\xB1Unknown\xB1\xB1\xB1N\xB1N\xB1Y\xB1N\xB1N\r\n"
               "Y\xB1Simtel\xB1New\xB1Unknown\xB1\xB1\xB1N\xB1N\xB1Y\xB1N\xB1N\r\n"
               "Y\xB1Simtel 16bit\xB1New\xB1Unknown\xB1\xB1\xB1N\xB1N\xB1Y\xB1N\xB1N\r\n");
    WriteBytes(home_ / "settings.dat",
               "[SETTINGS]\r\nSMTP=mail.test\r\nEMAIL=me@test\r\nNAME=Me\r\n");
    ws_ = std::make_unique<Workspace>(home_, UserStore(home_ / "store"), prompter_, clock_);
    EXPECT_TRUE(ws_->Open());
    EXPECT_TRUE(ws_->Profiles().SelectApplicationNamed("Tool"));
    // Drops whatever startup has logged, as the tests count the messages and index them from zero.
    prompter_.log.clear();
  }

  // Gives one letter per row in list order, with Other first and the two Simtel sites after it.
  // "YNN" therefore means that only Other is still marked.
  [[nodiscard]] std::string Posts() const {
    std::string marks;
    for (const SiteRow& row : ws_->SiteList().Rows()) marks += row.P ? 'Y' : 'N';
    return marks;
  }

  testing::TempDir dir_;
  fs::path home_ = dir_.path();
  ScriptedPrompter prompter_;
  FixedClock clock_{DateTime{1999, 3, 7, 14, 5, 9, 7}};
  // Declared after the prompter and the clock it is given, so it is destroyed before them.
  std::unique_ptr<Workspace> ws_;
  NoMailClient client_;
  NoPump pump_;
};

// The name, reply address and server come from NAME, EMAIL and SMTP in settings.dat.
TEST_F(SimtelDialogTest, StartsWithTheMailSettings) {
  const SimtelRequest r = ws_->SimtelRequests().Initial();
  EXPECT_EQ(r.fullName, "Me");
  EXPECT_EQ(r.replyTo, "me@test");
  EXPECT_EQ(r.smtpServer, "mail.test");
  EXPECT_EQ(r.platform, SimtelPlatform::Win95);
  EXPECT_EQ(r.status, SimtelStatus::Shareware);
  EXPECT_FALSE(r.uploadedBefore);
}

TEST_F(SimtelDialogTest, AMissingFieldOrAuthorConfirmationSendsNothing) {
  // Pointers to members let one loop empty a different field in each pass, while the rest of the
  // request stays complete. Each refusal is then due to that field alone.
  std::string SimtelRequest::*required[] = {&SimtelRequest::fullName, &SimtelRequest::replyTo,
                                            &SimtelRequest::smtpServer, &SimtelRequest::description,
                                            &SimtelRequest::application};
  for (auto field : required) {
    SimtelRequest r = Complete();
    r.*field = "";
    EXPECT_FALSE(ws_->SimtelRequests().SendRequest(r, client_, pump_));
  }
  SimtelRequest noAuthor = Complete();
  noAuthor.author = false;
  EXPECT_FALSE(ws_->SimtelRequests().SendRequest(noAuthor, client_, pump_));
  // Five missing fields and one missing confirmation, one message each, so index 5 is the
  // author's.
  ASSERT_EQ(prompter_.log.size(), 6u);
  EXPECT_EQ(prompter_.log[0], std::string("info: ") + kSimtelFieldsMissingMessage);
  EXPECT_EQ(prompter_.log[5], std::string("info: ") + kSimtelAuthorMessage);
  // A refused request leaves the marks as they were.
  EXPECT_EQ(Posts(), "YYY");
}

TEST_F(SimtelDialogTest, ClosingWithoutAPasswordTakesSimtelOutOfTheRun) {
  ws_->SimtelRequests().Closed("");
  // Both Simtel sites lose their mark, and the site that is not Simtel's keeps it.
  EXPECT_EQ(Posts(), "YNN");
}

TEST_F(SimtelDialogTest, AnAcceptedPasswordGoesIntoBothSiteFilesAndKeepsTheMarks) {
  ws_->SimtelRequests().AcceptPassword("s3cret");
  ws_->SimtelRequests().Closed("s3cret");
  EXPECT_EQ(Posts(), "YYY");
  // The password must be found both through the builder and in the loaded site engines, not just
  // in the files checked below.
  EXPECT_EQ(ws_->Builder().SimtelPassword(), "s3cret");
  EXPECT_EQ(ReadSimtelPassword(ws_->Engines()), "s3cret");
  for (const char* file : {"Simtel.ini", "Simtel 16bit.ini"})
    EXPECT_NE(ReadBytes(home_ / "sites" / file).find("LOGIN_PASSWORD=s3cret"), std::string::npos)
        << file;
  EXPECT_EQ(ReadBytes(home_ / "sites" / "Other.ini").find("s3cret"), std::string::npos);

  // An empty password takes the marks away at once, without a call to Closed.
  ws_->SimtelRequests().AcceptPassword("");
  EXPECT_EQ(Posts(), "YNN");
}

}  // namespace
}  // namespace tavrisk
