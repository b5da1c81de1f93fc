// Posts to a site as sites are today (tests/support/today_site.py): the redirect after a post
// is followed to the same site when the engine asks for it, and the last page's verdict
// decides whether the site took the submission.

#include <gtest/gtest.h>

#include "net/peer_process.hpp"
#include "net/run_fixture.hpp"
#include "run/submission_run.hpp"

namespace tavrisk {
namespace {

using testing::PeerProcess;
using testing::ReadBytes;
using testing::RunFixture;
using testing::RunSite;

bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

struct RedirectCase {
  std::string name;
  std::string path;
  std::string keys;                   // more keys of the site
  std::string refusal;                // empty: posted
  std::vector<std::string> received;  // what the site got, in order
  std::string pageHolds;              // a line of the step page
};

void PrintTo(const RedirectCase& c, std::ostream* out) {
  *out << c.name;
}

class SiteOfToday : public ::testing::TestWithParam<RedirectCase> {
 protected:
  PeerProcess site{"today_site.py", {}, "test site"};
  std::string Url(const std::string& path) const { return "http://" + site.Address() + path; }
  std::vector<std::string> Received() const {
    // The site's own log, asked of it with a request of this program's client.
    HttpRequest request;
    request.method = HttpMethod::Get;
    request.url = Url("/__log");
    CurlHttpClient client;
    NoEvents events;
    NoPump pump;
    const HttpReply reply = client.Send(request, events, pump);
    std::vector<std::string> lines;
    std::size_t at = 0;
    for (std::size_t end; (end = reply.body.find('\n', at)) != std::string::npos; at = end + 1)
      lines.push_back(reply.body.substr(at, end - at));
    return lines;
  }
  struct NoEvents final : HttpEvents {
    void Sending() override {}
    void Progress(std::uint64_t) override {}
  };
};

TEST_P(SiteOfToday, TheLastPageOfThePostDecides) {
  const RedirectCase& c = GetParam();
  RunFixture f({{"Alpha", "USE_HTTP_POST=1\r\nHTTP_NEW_SCRIPT_URL=" + Url(c.path) + "\r\n" + c.keys,
                 "a=1\r\n"}});
  const RunResult result = f.Submit();
  std::string runLog;
  for (const std::string& line : f.view.runLog) runLog += line + "\n";
  EXPECT_EQ(Received(), c.received);
  const std::string page = ReadBytes(result.mainReport.parent_path() / "Alpha _HTTP.htm");
  if (!c.pageHolds.empty()) {
    EXPECT_TRUE(Contains(page, c.pageHolds)) << page;
  }
  if (c.refusal.empty()) {
    EXPECT_EQ(result.successes, 1) << runLog;
    return;
  }
  EXPECT_EQ(result.failures, 1) << runLog;
  EXPECT_EQ(f.view.runLog,
            (std::vector<std::string>{"ERROR:  [" + c.refusal + "]", "Posting Error - (Alpha)"}));
}

// A form page of today: a session cookie and a hidden token new at each visit, which the post
// must send back; the form is the one whose action is the post's address.
TEST(SiteOfTodayForm, TheFormPagesSessionAndHiddenTokenGoWithThePost) {
  PeerProcess site{"today_site.py", {}, "test site"};
  const std::string base = "http://" + site.Address();
  for (const bool twice : {false, true}) {
    SCOPED_TRACE(twice);
    RunFixture f(
        {{"Alpha",
          "USE_HTTP_POST=1\r\nHTTP_NEW_SCRIPT_URL=" + base + "/post-form\r\nHTTP_FORM_URL=" + base +
              "/form\r\nHTTP_FOLLOW_REDIRECTS=1\r\nHTTP_FAIL_TEXT=Error:\r\n",
          "token=%FORM:token%&title=%APPNAME%\r\n"}});
    const RunResult result = f.Submit();
    std::string runLog;
    for (const std::string& line : f.view.runLog) runLog += line + "\n";
    EXPECT_EQ(result.successes, 1) << runLog;
    const std::string page = ReadBytes(result.mainReport.parent_path() / "Alpha _HTTP.htm");
    EXPECT_TRUE(Contains(page, "Form page: HTTP 200, 1 hidden field(s): token")) << page;
    EXPECT_TRUE(Contains(page, "Thank you, your program was received")) << page;
  }
}

TEST(SiteOfTodayForm, AFieldThePageDoesNotHoldIsAScriptErrorNamingIt) {
  PeerProcess site{"today_site.py", {}, "test site"};
  const std::string base = "http://" + site.Address();
  RunFixture f({{"Alpha",
                 "USE_HTTP_POST=1\r\nHTTP_NEW_SCRIPT_URL=" + base +
                     "/post-form\r\nHTTP_FORM_URL=" + base + "/form\r\n",
                 "token=%FORM:csrf%\r\n"}});
  const RunResult result = f.Submit();
  ASSERT_EQ(result.rows.size(), 1u);
  EXPECT_EQ(result.failures, 1);
  EXPECT_EQ(result.rows[0].reason,
            "HTTP " + site.Address() +
                ": the HTTP script could not be expanded (the site's form page has no field csrf)");
}

// A form with file fields: the text and the application's files go as multipart/form-data.
TEST(SiteOfTodayForm, FileFieldsSendTheApplicationsFiles) {
  PeerProcess site{"today_site.py", {}, "test site"};
  RunFixture f({{"Alpha",
                 "USE_HTTP_POST=1\r\nHTTP_POST_TYPE=3\r\nHTTP_NEW_SCRIPT_URL=http://" +
                     site.Address() + "/upload\r\nHTTP_OK_TEXT=Got\r\n",
                 "title=%APPNAME% & more\r\nshot=@SCREENSHOT\r\npad=@PAD\r\n"}});
  testing::WriteBytes(f.home / "dist" / "shot.png", "\x89PNG pic");
  f.WriteApp("SCREENPATH=" + (f.home / "dist" / "shot.png").string() + "\r\n");
  const RunResult result = f.Submit();
  const std::string page = ReadBytes(result.mainReport.parent_path() / "Alpha _HTTP.htm");
  EXPECT_EQ(result.successes, 1) << page;
  EXPECT_TRUE(Contains(page,
                       "Got title=My App &amp; more; shot=shot.png 8 bytes image/png; "
                       "pad=myapp.xml "))
      << page;
  EXPECT_TRUE(Contains(page, "Field shot: file shot.png (8 bytes, image/png)")) << page;

  // A field whose file the application does not name fails the step, naming both.
  f.WriteApp("");
  f.ws.reset();
  testing::WriteBytes(f.home / "data" / "My App_SITES.dat", "");
  const RunResult missing = f.Submit();
  ASSERT_EQ(missing.rows.size(), 1u);
  EXPECT_EQ(missing.rows[0].reason, "HTTP " + site.Address() +
                                        ": The field shot sends SCREENSHOT, but the application "
                                        "names no such file");
}

const std::string kFollow = "HTTP_FOLLOW_REDIRECTS=1\r\n";
const std::string kThanks = "HTTP_OK_TEXT=thank you\r\n";

INSTANTIATE_TEST_SUITE_P(
    Redirects, SiteOfToday,
    ::testing::Values(
        // 303 after the post: the thank-you page is fetched and read.
        RedirectCase{"SeeOtherIsFollowedAsAGet",
                     "/submit",
                     kFollow + kThanks,
                     "",
                     {"POST /submit a=1", "GET /thanks "},
                     "Redirected (303) to: http://127.0.0.1:"},
        // Not asked to follow: today's rule, the 303 itself is the reply (and holds no thanks).
        RedirectCase{"NotFollowedWithoutTheKey",
                     "/submit",
                     kThanks,
                     "The site's reply does not say it took the submission",
                     {"POST /submit a=1"},
                     "See other"},
        // 307: the same post again.
        RedirectCase{"TemporaryRedirectKeepsThePost",
                     "/keep",
                     kFollow,
                     "",
                     {"POST /keep a=1", "POST /take a=1"},
                     "Taken: POST a=1"},
        RedirectCase{"ARelativeLocationIsBesideThePage",
                     "/relative/a",
                     kFollow + kThanks,
                     "",
                     {"POST /relative/a a=1", "GET /relative/b "},
                     "Thank you"},
        RedirectCase{"AnotherHostIsNotFollowed",
                     "/away",
                     kFollow,
                     "The site sent the post on to another address: http://other.example/thanks",
                     {"POST /away a=1"},
                     ""},
        RedirectCase{"AtMostFiveRedirects",
                     "/loop",
                     kFollow,
                     "The site sent the post on more than 5 times",
                     {"POST /loop a=1", "GET /loop ", "GET /loop ", "GET /loop ", "GET /loop ",
                      "GET /loop "},
                     ""},
        RedirectCase{"AnErrorPageWithStatus200",
                     "/error-page",
                     "HTTP_FAIL_TEXT=Error:\r\n",
                     "The site's reply says \"Error:\"",
                     {"POST /error-page a=1"},
                     "your e-mail address is invalid"},
        RedirectCase{"NotFound",
                     "/missing",
                     kFollow,
                     "The site answered HTTP 404 Not Found",
                     {"POST /missing a=1"},
                     "Not here"},
        RedirectCase{"ServerError",
                     "/broken",
                     kFollow,
                     "The site answered HTTP 500 Internal Server Error",
                     {"POST /broken a=1"},
                     "Something broke"}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace tavrisk
