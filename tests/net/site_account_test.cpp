// The publisher's account at a site of today (tests/support/today_site.py): the log-in page is
// fetched and its form posted with the account before the submission, in one session; the
// password is sealed in the data home and written down nowhere else.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <thread>

#include "common/sodium_password_vault.hpp"
#include "net/peer_process.hpp"
#include "net/run_fixture.hpp"
#include "run/submission_run.hpp"
#include "support/picture_text.hpp"

namespace tavrisk {
namespace {

using testing::TextOfPicture;

namespace fs = std::filesystem;
using testing::PeerProcess;
using testing::ReadBytes;
using testing::RunFixture;

// The test site's account: its password holds what a form must encode.
const std::string kUser = "publisher";
const std::string kPassword = "pa ss+w=rd&%/";

bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

struct LoggedInRun {
  PeerProcess site{"today_site.py", {}, "test site"};
  RunFixture f;
  SodiumPasswordVault vault;

  // A site that logs in at /login and posts to path; a login script as such a site's form asks.
  // more: further keys (they win), "HOST" standing for the site's address; prepare: what the data
  // home needs before it is opened.
  explicit LoggedInRun(const std::string& path = "/members-only",
                       std::string more = "HTTP_OK_TEXT=thank you\r\n",
                       const std::function<void(RunFixture&)>& prepare = {})
      : f({{"Alpha",
            // The keys of more first: the first of a name counts.
            "USE_HTTP_POST=1\r\n" + WithHost(std::move(more), site.Address()) +
                "HTTP_NEW_SCRIPT_URL=http://" + site.Address() + path +
                "\r\nHTTP_LOGIN_URL=http://" + site.Address() + "/login\r\n",
            "a=1\r\n"}}),
        vault(f.dir.path() / "store" / "Tavrisk.key") {
    testing::WriteBytes(f.home / "sites" / "Alpha HTTP_LOGIN.scp",
                        "csrf=%FORM:csrf%&user=%SITEUSER%&password=%SITEPASSWORD%\r\n");
    if (prepare) prepare(f);
    f.vault = &vault;
    f.Open();
  }
  static std::string WithHost(std::string text, const std::string& address) {
    for (auto at = text.find("HOST"); at != std::string::npos; at = text.find("HOST", at))
      text.replace(at, 4, address);
    return text;
  }
  std::string Received() const {
    HttpRequest request;
    request.method = HttpMethod::Get;
    request.url = "http://" + site.Address() + "/__log";
    CurlHttpClient client;
    struct : HttpEvents {
      void Sending() override {}
      void Progress(std::uint64_t) override {}
    } events;
    NoPump pump;
    return client.Send(request, events, pump).body;
  }
  std::string Page(const RunResult& result) const {
    return ReadBytes(result.mainReport.parent_path() / "Alpha _HTTP.htm");
  }
};

TEST(SiteAccount, TheLogInGoesFirstInTheSessionThePostThenCounts) {
  LoggedInRun run;
  run.f.ws->Config().Accounts().Set("Alpha", kUser, kPassword);
  const RunResult result = run.f.Submit();
  const std::string page = run.Page(result);
  EXPECT_EQ(result.successes, 1) << page;
  const std::string received = run.Received();
  // The site's own reading of the post: its token, the user and the password decoded.
  EXPECT_TRUE(Contains(received, "GET /login \nPOST /login csrf=")) << received;
  EXPECT_TRUE(Contains(received,
                       "&user=publisher&password=pa%20ss%2Bw%3Drd%26%25%2F\n"
                       "GET /account \nPOST /members-only a=1\n"))
      << received;
  EXPECT_TRUE(Contains(page, "Logged in as publisher (HTTP 200)")) << page;
  EXPECT_TRUE(Contains(page, "user=publisher&amp;password=********")) << page;
  EXPECT_TRUE(Contains(page, "Redirected (303) to: http://")) << page;
}

TEST(SiteAccount, AWrongPasswordOrNoAccountFailsTheSiteBeforeItsPost) {
  struct Case {
    const char* name;
    std::optional<std::string> password;  // none: no account at all
    std::string reason;
    std::string received;  // what the site got
    const char* loginPage = "/login";
  };
  const Case cases[] = {
      {"wrong password", "guess",
       ": The site did not take the log-in of publisher: its reply asks for the password "
       "again",
       "GET /login"},
      {"no account", std::nullopt,
       ": No account set for Alpha (Site Builder, Your account at this site)", ""},
      {"a form that posts elsewhere", kPassword,
       ": The log-in form posts to another address: http://other.example/login",
       "GET /login-elsewhere", "/login-elsewhere"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LoggedInRun run("/members-only", "HTTP_OK_TEXT=thank you\r\nHTTP_LOGIN_URL=http://HOST" +
                                         std::string(c.loginPage) + "\r\n");
    if (c.password) run.f.ws->Config().Accounts().Set("Alpha", kUser, *c.password);
    const RunResult result = run.f.Submit();
    ASSERT_EQ(result.rows.size(), 1u);
    EXPECT_EQ(result.failures, 1);
    EXPECT_EQ(result.rows[0].reason, "HTTP " + run.site.Address() + c.reason);
    ASSERT_EQ(result.rows[0].steps.size(), 1u);
    EXPECT_EQ(result.rows[0].steps[0].verdict,
              c.password && c.password != kPassword ? "refused" : "no reply");
    // Not booked: the site list's row still says it is to post.
    const std::string received = run.Received();
    EXPECT_TRUE(received.starts_with(c.received)) << received;
    EXPECT_FALSE(Contains(received, "members-only")) << received;
  }
}

// The whole site of today: log-in, the form page with its cookie, token and picture, a
// multipart post with the screenshot, the 303 to the thank-you page.
struct WholeSiteRun : LoggedInRun {
  WholeSiteRun()
      : LoggedInRun("/submit-program",
                    "HTTP_POST_TYPE=3\r\nHTTP_FOLLOW_REDIRECTS=1\r\nHTTP_OK_TEXT=thank you\r\n"
                    "HTTP_FAIL_TEXT=Error:\r\nHTTP_CAPTCHA_IMAGE=captcha\r\n"
                    "HTTP_FORM_URL=http://HOST/submit-form\r\n",
                    [](RunFixture& f) {
                      testing::WriteBytes(f.home / "sites" / "Alpha HTTP_NEW.scp",
                                          "token=%FORM:token%\r\ntitle=%APPNAME%\r\n"
                                          "screenshot=@SCREENSHOT\r\ncaptcha=%CAPTCHA%\r\n");
                      testing::WriteBytes(f.home / "dist" / "shot.png", "\x89PNG pic");
                      f.WriteApp("SCREENPATH=" + (f.home / "dist" / "shot.png").string() + "\r\n");
                    }) {}
};

TEST(SiteOfTodayWhole, APersonReadsThePictureOrTheSiteDoesNotGo) {
  struct Case {
    const char* name;
    std::function<PictureAnswer(const PictureQuestion&)> reader;  // none: nobody to ask
    RowResult result;
    std::string reason;
  };
  const Case cases[] = {
      {"read",
       [](const PictureQuestion& q) {
         return PictureAnswer{PictureAnswer::Kind::Text, TextOfPicture(q.image)};
       },
       RowResult::Posted, ""},
      {"misread",
       [](const PictureQuestion&) {
         return PictureAnswer{PictureAnswer::Kind::Text, "nonsense"};
       },
       RowResult::Failed, ": The site's reply says \"Error:\""},
      {"skipped", [](const PictureQuestion&) { return PictureAnswer{PictureAnswer::Kind::Skip}; },
       RowResult::Skipped, ""},
      {"nobody", nullptr, RowResult::Failed,
       ": Alpha needs a person: it asks for the text in a picture"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WholeSiteRun run;
    run.f.ws->Config().Accounts().Set("Alpha", kUser, kPassword);
    std::vector<PictureQuestion> asked;
    run.f.prompter.readPicture = [&](const PictureQuestion& q) {
      asked.push_back(q);
      return c.reader ? c.reader(q) : PictureAnswer{};
    };
    const RunResult result = run.f.Submit();
    ASSERT_EQ(result.rows.size(), 1u);
    const RowOutcome& row = result.rows[0];
    const std::string page = run.Page(result);
    EXPECT_EQ(row.result, c.result) << row.reason << page;
    if (c.result == RowResult::Skipped) {
      EXPECT_EQ(row.reason, "HTTP: skipped by the user");
    } else if (!c.reason.empty()) {
      EXPECT_EQ(row.reason, "HTTP " + run.site.Address() + c.reason);
    }
    EXPECT_EQ(row.needsPerson, c.reader == nullptr);
    // The picture was asked about with the site's own bytes, and kept beside the report.
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].site, "Alpha");
    EXPECT_EQ(asked[0].contentType, "image/png");
    EXPECT_EQ(asked[0].savedAt, result.mainReport.parent_path() / "Alpha picture.png");
    EXPECT_EQ(ReadBytes(asked[0].savedAt), asked[0].image);
    EXPECT_EQ(TextOfPicture(asked[0].image).size(), 6u);
    if (c.result == RowResult::Posted) {
      EXPECT_TRUE(Contains(page, "Thank you, your program was received")) << page;
      EXPECT_TRUE(Contains(run.Received(), "GET /submit-form \nGET /captcha.png?v="));
    }
  }
}

// Sites posted at once: the one that waits for its picture holds only its own lane.
TEST(SiteOfTodayWhole, ASiteWaitingForItsPictureHoldsOnlyItsLane) {
  PeerProcess site{"today_site.py", {}, "test site"};
  const std::string base = "http://" + site.Address();
  RunFixture f(
      {{"Alpha",
        "USE_HTTP_POST=1\r\nHTTP_NEW_SCRIPT_URL=" + base + "/members-only\r\n" +
            "HTTP_LOGIN_URL=" + base + "/login\r\nHTTP_FORM_URL=" + base +
            "/submit-form\r\nHTTP_CAPTCHA_IMAGE=captcha\r\n",
        "c=%CAPTCHA%\r\n"},
       {"Beta", "USE_HTTP_POST=1\r\nHTTP_NEW_SCRIPT_URL=" + base + "/submit\r\n", "b=1\r\n"}},
      "SMTP=mail.test\r\nEMAIL=me@test\r\nNAME=Me\r\nHTTPTimeOut=10\r\n"
      "SimultaneousSites=2\r\n");
  testing::WriteBytes(f.home / "sites" / "Alpha HTTP_LOGIN.scp",
                      "csrf=%FORM:csrf%&user=%SITEUSER%&password=%SITEPASSWORD%\r\n");
  SodiumPasswordVault vault(f.dir.path() / "store" / "Tavrisk.key");
  f.vault = &vault;
  f.Open();
  f.ws->Config().Accounts().Set("Alpha", kUser, kPassword);
  const auto betaPosted = [&] {
    HttpRequest request;
    request.method = HttpMethod::Get;
    request.url = base + "/__log";
    CurlHttpClient client;
    struct : HttpEvents {
      void Sending() override {}
      void Progress(std::uint64_t) override {}
    } events;
    NoPump pump;
    return Contains(client.Send(request, events, pump).body, "POST /submit b=1");
  };
  bool postedMeanwhile = false;
  f.prompter.readPicture = [&](const PictureQuestion& q) {
    // The person is slow: Beta goes on meanwhile.
    for (int i = 0; i < 200 && !postedMeanwhile; ++i) {
      postedMeanwhile = betaPosted();
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return PictureAnswer{PictureAnswer::Kind::Text, TextOfPicture(q.image)};
  };
  const RunResult result = f.Submit();
  EXPECT_TRUE(postedMeanwhile);
  EXPECT_EQ(result.successes, 2);
  // The run log keeps the list's order all the same.
  ASSERT_GE(f.view.runLog.size(), 2u);
  EXPECT_EQ(f.view.runLog[0], "Completed HTTP Post to: Alpha");
}

// Everything a run and a preview leave in the data home (settings, accounts, reports, the run
// history, work files): the password only sealed, in no form a form would send it.
TEST(SiteAccount, ThePasswordIsInNoFileARunLeaves) {
  LoggedInRun run;
  run.f.ws->Config().Accounts().Set("Alpha", kUser, kPassword);
  // The preview first: the run books the site, which then has nothing to post.
  const RunResult preview = run.f.ws->Run().Preview(
      {run.f.view, run.f.dialogs, run.f.pump, run.f.clients, 0, {}, nullptr});
  const std::string previewPage = run.Page(preview);
  EXPECT_TRUE(Contains(previewPage,
                       "as publisher: csrf=(from+the+form+page)&amp;user=publisher&amp;"
                       "password=********</font>"))
      << previewPage;
  EXPECT_EQ(run.f.Submit().successes, 1);
  const std::string forms[] = {kPassword, "pa%20ss%2Bw%3Drd", "pa+ss%2Bw", "ss+w=rd"};
  int files = 0;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(run.f.home)) {
    if (!entry.is_regular_file()) continue;
    ++files;
    const std::string bytes = ReadBytes(entry.path());
    for (const std::string& form : forms)
      EXPECT_FALSE(Contains(bytes, form)) << entry.path() << " holds " << form;
  }
  EXPECT_GT(files, 10);
  const fs::path accounts = run.f.home / "accounts.dat";
  EXPECT_EQ(fs::status(accounts).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_TRUE(Contains(ReadBytes(accounts), "[Alpha]\r\nUSER=publisher\r\nPASSWORD={secretbox}"));
  for (const std::string& line : run.f.view.runLog) EXPECT_FALSE(Contains(line, "ss+w")) << line;
}

}  // namespace
}  // namespace tavrisk
