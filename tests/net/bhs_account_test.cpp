/*
 * Drives the BHS account dialog and the new-account request through the real curl client against a
 * local HttpRecorder, then compares the outcome, the raw request bytes, the prompts and the status
 * texts. An answer is queued in the prompter before a call that reaches the question about being
 * online; a No there sends nothing. The prompter log and the status list belong to the fixture and
 * keep growing over the calls of one test, so they are cleared before a second exact comparison.
 */
#include "partners/bhs_account_id.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "net/curl_http_client.hpp"
#include "net/http_recorder.hpp"
#include "support/scripted_prompter.hpp"
#include "support/temp_dir.hpp"

namespace tavrisk {
namespace {

using testing::HttpRecorder;
using testing::ScriptedPrompter;

bool Has(const std::vector<std::string>& list, const std::string& item) {
  return std::find(list.begin(), list.end(), item) != list.end();
}

// Members are initialised in declaration order, so dir must come before paths, and paths, flags
// and prompter before profiles, which is built from them.
class BhsServerTest : public ::testing::Test {
 protected:
  BhsServerTest() : paths(DataPaths::ForHome(dir.path())), profiles(paths, flags, prompter) {
    profiles.SetCompanyField(&CompanyInfo::CONAME, "Acme Software");
    flags.CompanyChanged = false;
  }

  testing::TempDir dir;
  DataPaths paths;
  ChangeFlags flags;
  ScriptedPrompter prompter;
  ProfileService profiles;
  CurlHttpClient client;
  NoPump pump;
  std::vector<std::string> statuses;
  // Keeps the texts in call order, so front() is the first status and back() the last. It captures
  // this, so it must not outlive the fixture.
  BhsStatus status = [this](const std::string& text) { statuses.push_back(text); };
};

TEST_F(BhsServerTest, BrowseListsTheAccountsOfThePage) {
  // Two options go in and one account comes out: value 12 becomes {"Acme Software", "12"}, while
  // the "Select one" line with value 0 is left out.
  const HttpRecorder bhs({"--body",
                          "<html><select name=id>\r\n"
                          "<option value=\"12\">Acme Software\r\n"
                          "<option value=\"0\">Select one\r\n"
                          "</select></html>\r\n"});
  BhsAccountDialog dialog(profiles, prompter, bhs.Address());
  prompter.answers = {Answer::Yes};
  ASSERT_EQ(dialog.BrowseAccounts(client, pump, status), BhsAccountDialog::Browse::Listed);
  EXPECT_EQ(dialog.Accounts(), (std::vector<BhsAccount>{{"Acme Software", "12"}}));
  EXPECT_EQ(bhs.Requests(), std::vector<std::string>{"GET /additem1.asp HTTP/1.1\r\n"
                                                     "Host: " +
                                                     bhs.Address() +
                                                     "\r\n"
                                                     "Accept: */*\r\n"
                                                     "Connection: close\r\n"
                                                     "\r\n"});
  EXPECT_EQ(prompter.log, (std::vector<std::string>{
                              "beep", "ask: Are you currently connected to the Internet?"}));
  EXPECT_EQ(statuses.front(), "(Connecting to BHS Server)");
  EXPECT_TRUE(Has(statuses, "Sending Query"));
  EXPECT_EQ(statuses.back(), "(Parsing Data From BHS)");

  // A second browse adds the accounts again.
  prompter.answers = {Answer::Yes};
  ASSERT_EQ(dialog.BrowseAccounts(client, pump, status), BhsAccountDialog::Browse::Listed);
  // The recorder serves the same page, so the one account is now held twice: 1 + 1 = 2. A browse
  // neither clears the list nor looks for duplicates.
  EXPECT_EQ(dialog.Accounts().size(), 2u);
}

TEST_F(BhsServerTest, ThePageIsReadWhateverItsStatus) {
  // An error status does not stop the parser, and the chunk framing must be gone before it sees
  // the text. The line ends in a bare line feed and has no select element around it, yet it still
  // gives {"C", "3"}.
  const HttpRecorder bhs(
      {"--status", "500 Server Error", "--reply", "chunked", "--body", "<option value=\"3\">C\n"});
  BhsAccountDialog dialog(profiles, prompter, bhs.Address());
  prompter.answers = {Answer::Yes};
  ASSERT_EQ(dialog.BrowseAccounts(client, pump, status), BhsAccountDialog::Browse::Listed);
  EXPECT_EQ(dialog.Accounts(), (std::vector<BhsAccount>{{"C", "3"}}));
}

TEST_F(BhsServerTest, BrowseFailsLikeALostConnection) {
  const HttpRecorder noLines({"--body", "<html>Down for maintenance</html>"});
  const struct {
    const char* name;
    std::string server;
    const char* lastStatus;
  } cases[] = {
      {"a reply without usable lines", noLines.Address(), "(Parsing Data From BHS)"},
      {"nobody listening", "127.0.0.1:" + std::to_string(testing::UnusedPort()),
       "(Parsing Data From BHS)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    prompter.log.clear();
    statuses.clear();
    BhsAccountDialog dialog(profiles, prompter, c.server);
    prompter.answers = {Answer::Yes};
    EXPECT_EQ(dialog.BrowseAccounts(client, pump, status), BhsAccountDialog::Browse::Failed);
    EXPECT_TRUE(dialog.Accounts().empty());
    EXPECT_EQ(prompter.log,
              (std::vector<std::string>{"beep", "ask: Are you currently connected to the Internet?",
                                        "beep", "error: Could not connect to BHS!"}));
    // Both cases end on the parsing status, so a refused connection shows the same last text and
    // the same error as a page without accounts.
    EXPECT_EQ(statuses.back(), c.lastStatus);
    EXPECT_EQ(profiles.Company().BHSID, "");
  }
}

TEST_F(BhsServerTest, NotOnlineSendsNothing) {
  const HttpRecorder bhs;
  BhsAccountDialog dialog(profiles, prompter, bhs.Address());
  prompter.answers = {Answer::No};
  EXPECT_EQ(dialog.BrowseAccounts(client, pump, status), BhsAccountDialog::Browse::Declined);
  BhsNewAccountRequest request(prompter, bhs.Address());
  // The second address line and the last two fields stay empty, yet the call gets as far as the
  // question: the result is Declined, not Incomplete, so those three are optional.
  BhsNewAccountForm form{"Acme", "1 Main St",   "", "City", "ST/US", "12345",
                         "555",  "a@b.example", "", ""};
  prompter.answers = {Answer::No};
  EXPECT_EQ(request.RequestAccount(form, client, pump, status),
            BhsNewAccountRequest::Request::Declined);
  EXPECT_TRUE(bhs.Requests().empty());
}

TEST_F(BhsServerTest, RequestAccountPostsTheEncodedFormAndFindsTheId) {
  const HttpRecorder bhs({"--body", "<html>\r\nYour account:\r\n<input value=\"4711\">\r\n"});
  BhsNewAccountRequest request(prompter, bhs.Address());
  BhsNewAccountForm form{
      "Smith & Sons", "1 Main St",       "", "Springfield",      "IL/USA", "62701",
      "555-1234",     "s@smith.example", "", "www.smith.example"};
  prompter.answers = {Answer::Yes};
  ASSERT_EQ(request.RequestAccount(form, client, pump, status),
            BhsNewAccountRequest::Request::Sent);
  EXPECT_EQ(request.NewAccountId(), "4711");
  // The empty optional fields were filled in the dialog itself.
  EXPECT_EQ(form.address2, " ");
  // RequestAccount writes its defaults back into the caller's form, and the body below sends these
  // values as Address2=+ and FTPSite=none.
  EXPECT_EQ(form.ftpSite, "none");
  // Form encoding turns a space into +, & into %26, / into %2F and @ into %40, so "Smith & Sons"
  // becomes Smith+%26+Sons. The fields keep this fixed order, and the value of add begins with a
  // space.
  const std::string body =
      "name=Smith+%26+Sons&Address1=1+Main+St&Address2=+&City=Springfield&State=IL%2FUSA&"
      "Zipcode=62701&phone=555-1234&email=s%40smith.example&FTPSite=none&"
      "WebSite=www.smith.example&add=+Submit";
  EXPECT_EQ(bhs.Requests(), std::vector<std::string>{"POST /additem2.asp HTTP/1.1\r\n"
                                                     "Host: " +
                                                     bhs.Address() +
                                                     "\r\n"
                                                     "Connection: close\r\n"
                                                     "Content-Type: "
                                                     "application/x-www-form-urlencoded\r\n"
                                                     "Content-Length: " +
                                                     std::to_string(body.size()) +
                                                     "\r\n"
                                                     "\r\n" +
                                                     body});
  EXPECT_TRUE(Has(statuses, "(Sending Data To BHS Server)"));
}

TEST_F(BhsServerTest, RequestAccountOutcomes) {
  const HttpRecorder noId({"--body", "<html>Sorry, we could not add you.</html>"});
  const BhsNewAccountForm full{"Acme", "1 Main St",   "", "City", "ST/US", "12345",
                               "555",  "a@b.example", "", ""};
  {
    SCOPED_TRACE("a reply without an ID");
    BhsNewAccountRequest request(prompter, noId.Address());
    // Works on a copy, because RequestAccount fills empty optional fields in the form it is given.
    BhsNewAccountForm form = full;
    prompter.answers = {Answer::Yes};
    // A reply without an ID still counts as Sent, so a caller has to look at NewAccountId() as
    // well to know whether an account number came back.
    EXPECT_EQ(request.RequestAccount(form, client, pump, status),
              BhsNewAccountRequest::Request::Sent);
    EXPECT_EQ(request.NewAccountId(), "");
  }
  {
    SCOPED_TRACE("no connection");
    prompter.log.clear();
    BhsNewAccountRequest request(prompter, "127.0.0.1:" + std::to_string(testing::UnusedPort()));
    BhsNewAccountForm form = full;
    prompter.answers = {Answer::Yes};
    EXPECT_EQ(request.RequestAccount(form, client, pump, status),
              BhsNewAccountRequest::Request::Failed);
    EXPECT_EQ(request.NewAccountId(), "");
    EXPECT_EQ(prompter.log.back(), "error: Could not connect to BHS!");
    EXPECT_EQ(statuses.back(), "(Connection Error)");
  }
  {
    SCOPED_TRACE("a field missing");
    prompter.log.clear();
    BhsNewAccountRequest request(prompter, noId.Address());
    BhsNewAccountForm form = full;
    // The zip code is required. The fields are checked before the online question: the log below
    // has no "ask:" entry, so no answer needs to be queued.
    form.zipCode.clear();
    EXPECT_EQ(request.RequestAccount(form, client, pump, status),
              BhsNewAccountRequest::Request::Incomplete);
    EXPECT_EQ(prompter.log,
              (std::vector<std::string>{"beep", "error: You must fill in all fields!"}));
    EXPECT_EQ(noId.Requests().size(), 1u);  // only the first case's
  }
}

}  // namespace
}  // namespace tavrisk
