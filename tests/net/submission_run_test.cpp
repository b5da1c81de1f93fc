// Whole submission runs over the real HTTP client against loopback recorders.

#include <gtest/gtest.h>

#include "net/http_recorder.hpp"
#include "net/run_fixture.hpp"
#include "reports/file_url.hpp"
#include "run/submission_run.hpp"

namespace tavrisk {
namespace {

namespace fs = std::filesystem;
using testing::HttpRecorder;
using testing::ReadBytes;
using testing::RunFixture;
using testing::RunSite;
using Lines = std::vector<std::string>;

// Parts the fields of a site list row. As a string of its own it joins with + and keeps the hex
// escape closed: written straight before "Beta", the escape would take in the B as another hex
// digit.
const std::string S = "\xB1";

// Builds a site with an HTTP step and no other kind of step. The address goes in as the one for
// new submissions alone, so a row marked "Update" finds no address here. With method 1 the script
// goes out as a POST body, with 2 as the query of a GET.
RunSite HttpSite(const std::string& name, const std::string& url, const std::string& script,
                 int method = 1) {
  // The settings end with a line break, so a test can append further "KEY=value" lines to them.
  return {name,
          "USE_HTTP_POST=1\r\nHTTP_POST_TYPE=" + std::to_string(method) +
              "\r\nHTTP_NEW_SCRIPT_URL=" + url + "\r\n",
          script};
}

// Plain, case-sensitive search; an empty part is found in any text.
bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// The full path of a good run, one POST site and one GET site: what goes over the wire, the run
// log, the site list, the confirmation dialog, the report pages and the closing question.
TEST(SubmissionRun, PostsEachSiteBooksItAndWritesTheReport) {
  HttpRecorder recorder({"--body", "<html><body>Thanks for My App</body></html>"});
  // Alpha's script has two lines and becomes a body. Beta's has one line without a line break and
  // is added straight after the "?" of its address.
  RunFixture f({HttpSite("Alpha", recorder.Url("/submit"), "a=1\r\nb=%APPNAME%\r\n"),
                HttpSite("Beta", recorder.Url("/add.asp?"), "name=%APPNAME% x/y", 2)});
  const RunResult result = f.Submit();

  EXPECT_EQ(result.outcome, RunOutcome::Completed);
  EXPECT_EQ(result.successes, 2);
  EXPECT_EQ(result.failures, 0);
  const auto requests = recorder.Requests();
  // The requests are indexed next, so a wrong count has to end the test here.
  ASSERT_EQ(requests.size(), 2u);
  const std::string host = "Host: " + recorder.Address() + "\r\n";
  // The script's line breaks stay in the body and count: "a=1" and its break are 5 bytes,
  // "b=My+App" and its break 10, which gives the Content-Length of 15.
  EXPECT_EQ(requests[0], "POST /submit HTTP/1.1\r\n" + host +
                             "Connection: close\r\n"
                             "Content-Type: application/x-www-form-urlencoded\r\n"
                             "Content-Length: 15\r\n\r\n"
                             "a=1\r\nb=My+App\r\n");
  // The "=" after the field name stays as it is, while the spaces become "+" and the slash "%2F",
  // in the variable's value and in the script's own text alike.
  EXPECT_EQ(requests[1], "GET /add.asp?name=My+App+x%2Fy HTTP/1.1\r\n" + host +
                             "Accept: */*\r\nConnection: close\r\n\r\n");
  EXPECT_EQ(f.view.runLog,
            (Lines{"Completed HTTP Post to: Alpha", "Completed HTTP Post to: Beta"}));
  // Both booked: an update from now on, posted today, no longer marked.
  EXPECT_EQ(f.SiteList(), "Alpha" + S + "Update" + S + "N/A" + S + "N/A" + S + "7/3/99" + S +
                              "N\r\nBeta" + S + "Update" + S + "N/A" + S + "N/A" + S + "7/3/99" +
                              S + "N\r\n");
  // The run asks for confirmation once for all sites, not once per site, with the counts of what
  // it is about to do.
  ASSERT_EQ(f.dialogs.asked.size(), 1u);
  EXPECT_EQ(f.dialogs.asked[0].counters.TotalToPost, 2);
  EXPECT_EQ(f.dialogs.asked[0].counters.HttpCount, 2);

  // The report: a page per step with the site's reply, the main report naming both.
  const fs::path runFolder = result.mainReport.parent_path();
  // The step pages lie in the same folder as the main report, so the tests reach them through its
  // parent path. Their names have a space before the underscore: "Alpha _HTTP.htm".
  EXPECT_EQ(result.mainReport.filename(), "MainReport.htm");
  const std::string page = ReadBytes(runFolder / "Alpha _HTTP.htm");
  for (const char* part :
       {"[Starting Transfer]", "<b>Post String:</b> ", "<b>Post Data:</b> a=1", "[End Transfer]",
        "Completed HTTP Post to: Alpha",
        // The site's reply, as text.
        "padding: 6px\">&lt;html&gt;&lt;body&gt;Thanks for My App&lt;/body&gt;&lt;/html&gt;</pre>",
        "Content-Security-Policy"})
    EXPECT_TRUE(Contains(page, part)) << part;
  // A GET step's page labels its request "Get String" where a POST step's page says "Post String".
  EXPECT_TRUE(Contains(ReadBytes(runFolder / "Beta _HTTP.htm"), "<b>Get String:</b> "));
  const std::string main = ReadBytes(result.mainReport);
  EXPECT_TRUE(Contains(main, "Alpha HTTP")) << main;
  EXPECT_TRUE(Contains(main, "Beta HTTP"));
  // The end: the question, the lamps off, the window unlocked.
  EXPECT_EQ(f.prompter.log, (Lines{"beep", "ask: Submission Process Done. View Report?"}));
  // back() on an empty vector is undefined, so this check must come first and must be fatal.
  ASSERT_FALSE(f.view.displays.empty());
  EXPECT_FALSE(f.view.displays.back().running);
  EXPECT_EQ(f.view.displays.back().httpLamp, LampState::Off);
}

// Three sites fail for three reasons: a script of blanks, an https address while those are off,
// and a variable that does not exist. The run goes on after each one, and the good site is still
// posted.
TEST(SubmissionRun, StepFailuresAreLoggedCountedAndLeaveTheRowAsItWas) {
  HttpRecorder recorder;
  // Blank and Broken point at the working recorder, so the single request counted below shows that
  // they were stopped before anything was sent.
  RunFixture f({HttpSite("Blank", recorder.Url("/x"), "   \r\n"),
                HttpSite("Secure", "https://secure.example/add", "a=1\r\n"),
                HttpSite("Broken", recorder.Url("/x"), "a=%NOSUCH%\r\n"),
                HttpSite("Good", recorder.Url("/x"), "a=1\r\n")});
  const RunResult result = f.Submit();
  EXPECT_EQ(result.successes, 1);
  EXPECT_EQ(result.failures, 3);
  // In catalogue order: Blank, Broken, Good, Secure.
  EXPECT_EQ(f.view.runLog,
            (Lines{"No Engine Script For HTTP Post For: Blank", "Unable to post HTTP to: Blank",
                   "Unable to post HTTP to: Broken", "Completed HTTP Post to: Good",
                   "ERROR:  [Invalid URL]", "Posting Error - (Secure)",
                   "HTTPS post URLs are off: turn them on in Settings, page Security, \"Allow "
                   "HTTPS post URLs\"."}));
  EXPECT_EQ(recorder.Requests().size(), 1u);  // only Good reached the network
  const std::string list = f.SiteList();
  // The failed row keeps its kind "New", its date "Unknown" and its mark "Y", so the next run
  // takes it up again.
  EXPECT_TRUE(
      Contains(list, "Blank" + S + "New" + S + "N/A" + S + "N/A" + S + "Unknown" + S + "Y"));
  EXPECT_TRUE(Contains(list, "Good" + S + "Update"));
  const fs::path runFolder = result.mainReport.parent_path();
  // A step that never reached the network still gets a page, which holds the reason.
  EXPECT_TRUE(Contains(ReadBytes(runFolder / "Broken _HTTP.htm"), "SCRIPT ERROR FOR Broken"));
  EXPECT_TRUE(Contains(ReadBytes(runFolder / "Secure _HTTP.htm"), "ERROR:  [Invalid URL]"));
}

// The site's own verdict: a 4xx or 5xx reply, a reply holding the site's failure text or one
// lacking its text of success is no submission; the page is kept on the step page either way.
TEST(SubmissionRun, TheSitesReplySaysWhetherItTookTheSubmission) {
  // Each body has "Oops" in it, so one check of the step page serves all cases. The texts are
  // matched without regard to case ("error:" finds "Error:"), and variables in them are filled in
  // first: "THANK YOU FOR %APPNAME%" matches "thank you for My App".
  const struct {
    std::vector<std::string> reply;  // the recorder's options
    std::string keys;                // more keys of the site
    std::string refusal;             // empty: posted
  } cases[] = {
      {{"--status", "500 Server Error", "--body", "Oops"},
       "",
       "The site answered HTTP 500 Server Error"},
      {{"--status", "404 Not Found", "--body", "Oops"}, "", "The site answered HTTP 404 Not Found"},
      {{"--status", "500 Server Error", "--body", "Oops"}, "HTTP_ANY_STATUS_OK=1\r\n", ""},
      {{"--body", "Oops: Error: your e-mail address is invalid"},
       "HTTP_FAIL_TEXT=error:\r\n",
       "The site's reply says \"error:\""},
      {{"--body", "Oops, thank you for My App"}, "HTTP_OK_TEXT=THANK YOU FOR %APPNAME%\r\n", ""},
      {{"--body", "Oops, please log in"},
       "HTTP_OK_TEXT=thank you\r\n",
       "The site's reply does not say it took the submission"},
      {{"--status", "302 Found", "--body", "Oops"}, "", ""},  // not followed: not judged
  };
  // A recorder and a fixture per case, because the reply is fixed when the recorder starts and a
  // posted row would be booked in the site list.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.refusal + " " + c.keys);
    HttpRecorder recorder(c.reply);
    RunSite site = HttpSite("Alpha", recorder.Url("/x"), "a=1\r\n");
    site.settings += c.keys;
    RunFixture f({site});
    const RunResult result = f.Submit();
    // Checked before the cases part ways, since the reply has to be on the page whether it was
    // accepted or refused.
    EXPECT_TRUE(Contains(ReadBytes(result.mainReport.parent_path() / "Alpha _HTTP.htm"), "Oops"));
    ASSERT_EQ(result.rows.size(), 1u);
    ASSERT_EQ(result.rows[0].steps.size(), 1u);
    // An empty refusal marks a case that must be posted; the checks below the continue are for
    // refused ones.
    if (c.refusal.empty()) {
      EXPECT_EQ(result.successes, 1);
      EXPECT_EQ(result.rows[0].steps[0].verdict, "accepted");
      continue;
    }
    EXPECT_EQ(result.successes, 0);
    EXPECT_EQ(result.failures, 1);
    EXPECT_EQ(f.view.runLog,
              (std::vector<std::string>{"ERROR:  [" + c.refusal + "]", "Posting Error - (Alpha)"}));
    // The row's reason puts the kind of step and the server's address before the same refusal text
    // that the log shows in brackets.
    EXPECT_EQ(result.rows[0].reason, "HTTP " + recorder.Address() + ": " + c.refusal);
    EXPECT_EQ(result.rows[0].steps[0].verdict, "refused");
    // Not booked: the next run posts it again.
    EXPECT_TRUE(Contains(f.SiteList(), "Alpha\xB1New\xB1")) << f.SiteList();
  }
}

// An "&" from a value must not start a new form field, so it goes out as "%26". The script's own
// "/", "?", ":" and "\" are escaped too, while the "=" after a field name and the line breaks
// stay.
TEST(SubmissionRun, ValuesAndScriptTextAreEscapedOnTheWire) {
  HttpRecorder recorder;
  RunFixture f({HttpSite("Alpha", recorder.Url("/x"), "c=%COMPNAME%\r\nu=a/b?c:d\\e f\r\n")});
  // The company's name has to agree in three places: the list of companies, the application's file
  // and the name of the company's own file.
  testing::WriteBytes(f.home / "companies" / "companies.dat", "A&B\r\n");
  // This replaces the application's whole file, so it must again hold the short name, platform,
  // distribution, status and a valid path; a run does not start without them.
  testing::WriteBytes(f.home / "data" / "My App.dat",
                      "[COMPANY]\r\nCONAME=A&B\r\n[APPINFO]\r\n8CHAR=myapp\r\n"
                      "PLATFORM=Windows 95/98\r\nDSTATUS=Author\r\nSTATUS=Shareware\r\nPATH=" +
                          (f.home / "files" / "tool.zip").string() + "\r\n");
  testing::WriteBytes(f.home / "companies" / "A&B.dat", "[COMPANY]\r\nCONAME=A&B\r\n");
  ASSERT_EQ(f.Submit().successes, 1);
  const auto requests = recorder.Requests();
  ASSERT_EQ(requests.size(), 1u);
  const std::string& request = requests[0];
  // The body begins after the blank line that ends the headers, hence the 4 for its two line
  // breaks.
  EXPECT_EQ(request.substr(request.find("\r\n\r\n") + 4), "c=A%26B\r\nu=a%2Fb%3Fc%3Ad%5Ce+f\r\n");
}

// "px" has two characters, so it is not used as a proxy although a port is given with it.
TEST(SubmissionRun, AProxyOfThreeCharactersOrFewerMeansADirectConnection) {
  HttpRecorder recorder;
  // SMTP, EMAIL and NAME are filled in because a run with incomplete mail settings asks for them
  // and does not start.
  RunFixture f({HttpSite("Alpha", recorder.Url("/x"), "a=1\r\n")},
               "SMTP=m\r\nEMAIL=e\r\nNAME=n\r\nPROXY=px\r\nPORT=8080\r\n");
  ASSERT_EQ(f.Submit().successes, 1);
  const auto requests = recorder.Requests();
  ASSERT_EQ(requests.size(), 1u);
  // rfind from position 0 tests how the request begins. A bare path after POST shows the direct
  // connection; through a proxy the whole URL would stand there.
  EXPECT_EQ(requests[0].rfind("POST /x HTTP/1.1\r\nHost: " + recorder.Address() + "\r\n", 0), 0u);
}

// Just "Y" marks a row to post. Another value, such as "maybe", counts as not marked and does not
// stop the run.
TEST(SubmissionRun, OnlyRowsMarkedToPostArePosted) {
  HttpRecorder recorder;
  RunFixture f({HttpSite("Alpha", recorder.Url("/a"), "a=1\r\n"),
                HttpSite("Beta", recorder.Url("/b"), "b=1\r\n")});
  // A hand-edited list: Beta's post field is neither "Y" nor "N".
  testing::WriteBytes(f.home / "data" / "My App_SITES.dat",
                      "Alpha" + S + "New" + S + "N/A" + S + "N/A" + S + "Unknown" + S +
                          "Y\r\nBeta" + S + "New" + S + "N/A" + S + "N/A" + S + "Unknown" + S +
                          "maybe\r\n");
  const RunResult result = f.Submit();
  EXPECT_EQ(result.successes, 1);
  const auto requests = recorder.Requests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].rfind("POST /a ", 0), 0u);
}

// The recorder plays the proxy here. Names under ".invalid" never resolve, so the post can succeed
// only if the client leaves the site's name to the proxy.
TEST(SubmissionRun, TheProxyOfTheSettingsCarriesTheWholeUrl) {
  HttpRecorder proxy;
  RunFixture f({HttpSite("Alpha", "http://site.invalid/add", "a=1\r\n")},
               "SMTP=m\r\nEMAIL=e\r\nNAME=n\r\nPROXY=127.0.0.1\r\nPORT=" +
                   std::to_string(proxy.port()) + "\r\nPROXYUSERNAME=me\r\n");
  const RunResult result = f.Submit();
  EXPECT_EQ(result.successes, 1);
  const auto requests = proxy.Requests();
  ASSERT_EQ(requests.size(), 1u);
  // The comparison stops before "Connection:". Host names the proxy rather than the site, and a
  // proxy user name without a password is enough for the authorization header to be sent.
  EXPECT_EQ(requests[0].substr(0, requests[0].find("Connection:")),
            "POST http://site.invalid/add HTTP/1.1\r\nHost: " + proxy.Address() +
                "\r\nProxy-Authorization: Basic bWU6\r\n");
}

// Skips Alpha in the middle of its transfer, then expects Beta to be posted as usual. On the way
// it checks that the tab cannot be left while posting.
TEST(SubmissionRun, SkipDuringATransferAbandonsTheSiteAndTheRunGoesOn) {
  // The reply comes in small pieces with pauses between them, which leaves the hook time to act
  // before the transfer is over.
  HttpRecorder slow({"--reply", "trickle", "--body", std::string(200, 'x'), "--interval", "0.2"});
  HttpRecorder fast;
  RunFixture f(
      {HttpSite("Alpha", slow.Url("/a"), "a=1\r\n"), HttpSite("Beta", fast.Url("/b"), "b=1\r\n")});
  f.Open();
  bool skipped = false;
  bool tabRefused = false;
  // The hook is called again and again during the run. It waits until the display shows bytes,
  // which means a transfer is under way, and the flag lets it act once, so that Beta is not
  // skipped too.
  f.pump.hook = [&] {
    if (skipped || f.ws->Run().Display().httpBytes.empty()) return;
    skipped = true;
    tabRefused = !f.ws->MayLeaveTab();
    f.ws->Run().Skip();
  };
  const RunResult result = f.Submit();
  EXPECT_TRUE(tabRefused);
  EXPECT_EQ(result.successes, 1);
  EXPECT_EQ(result.failures, 1);
  // A skip first shows as a cancelled transfer and a posting error, then as the line saying that
  // the site was skipped. It counts among the failures.
  EXPECT_EQ(f.view.runLog,
            (Lines{"ERROR:  [Operation has been canceled]", "Posting Error - (Alpha)",
                   "SKIPPED -> Alpha - ", "Completed HTTP Post to: Beta"}));
  EXPECT_TRUE(Contains(f.SiteList(), "Alpha" + S + "New"));
  EXPECT_TRUE(Contains(f.SiteList(), "Beta" + S + "Update"));
  // The refused change of tab beeps and shows its message during the run, so both come before the
  // closing question in the log.
  EXPECT_EQ(f.prompter.log.front(), "beep");
  EXPECT_EQ(f.prompter.log[1], "error: Tab switching not allowed while posting.");
}

// Cancelling during Alpha's transfer must keep Beta from being contacted at all, leave Alpha's row
// as it was and still produce the main report.
TEST(SubmissionRun, CancelStopsAfterTheStepAndStillWritesTheReport) {
  HttpRecorder slow({"--reply", "trickle", "--body", std::string(200, 'x'), "--interval", "0.2"});
  HttpRecorder fast;
  RunFixture f(
      {HttpSite("Alpha", slow.Url("/a"), "a=1\r\n"), HttpSite("Beta", fast.Url("/b"), "b=1\r\n")});
  f.Open();
  bool asked = false;
  // The answer has to be in place before Cancel(), which asks for confirmation first. The flag is
  // set ahead of both, so a hook call made while the question is open returns at once.
  f.pump.hook = [&] {
    if (asked || f.ws->Run().Display().httpBytes.empty()) return;
    asked = true;
    f.prompter.answers = {Answer::Yes};
    f.ws->Run().Cancel();
  };
  const RunResult result = f.Submit();
  EXPECT_EQ(result.outcome, RunOutcome::Cancelled);
  EXPECT_EQ(result.failures, 1);
  EXPECT_TRUE(fast.Requests().empty());
  EXPECT_TRUE(fs::exists(result.mainReport));
  EXPECT_TRUE(Contains(f.SiteList(), "Alpha" + S + "New" + S + "N/A" + S + "N/A" + S + "Unknown"));
  // Both questions appear, as a cancelled run also ends by offering its report.
  EXPECT_EQ(f.prompter.log, (Lines{"beep", "ask: Sure you want to cancel all posts?", "beep",
                                   "ask: Submission Process Done. View Report?"}));
}

// After the run log, one line per row marked to post, then the totals; the main report lists
// each failed or skipped site with its reason, linked to its step page.
TEST(SubmissionRun, TheResultsNameEachRowAndTheMainReportListsTheProblems) {
  // One row for each way to end: Alpha is skipped by the user, Beta fails to connect, Gamma is
  // posted and Simtel does not take the application's platform.
  HttpRecorder slow({"--reply", "trickle", "--body", std::string(200, 'x'), "--interval", "0.2"});
  HttpRecorder fast;
  // Nothing listens on this port, so Beta's FTP connection is refused. FTPRetries=0 below keeps
  // the step from trying again.
  const int deadPort = testing::UnusedPort();
  RunFixture f({HttpSite("Alpha", slow.Url("/a"), "a=1\r\n"),
                {"Beta",
                 "USE_FTP_UPLOAD=1\r\nFTP_SERVER=127.0.0.1:" + std::to_string(deadPort) +
                     "\r\nLOGIN_NAME=maker\r\n",
                 ""},
                HttpSite("Gamma", fast.Url("/g"), "g=1\r\n"),
                HttpSite("Simtel", fast.Url("/s"), "s=1\r\n")},
               "SMTP=m\r\nEMAIL=e\r\nNAME=n\r\nFTPRetries=0\r\n");
  f.WriteApp("PLATFORM=Windows NT\r\n");  // Simtel does not take it
  f.Open();
  bool skipped = false;
  f.pump.hook = [&] {
    if (skipped || f.ws->Run().Display().httpBytes.empty()) return;
    skipped = true;
    f.ws->Run().Skip();
  };
  const RunResult result = f.Submit();
  // Four rows and the line of totals.
  ASSERT_EQ(f.view.results.size(), 5u);
  EXPECT_EQ(f.view.results[0], "skipped  Alpha: HTTP: skipped by the user");
  const std::string beta = "failed  Beta: FTP 127.0.0.1:" + std::to_string(deadPort) + ": ";
  EXPECT_TRUE(f.view.results[1].starts_with(beta)) << f.view.results[1];
  // Leaving out the first letter lets the check match both "Connect" and "connect".
  EXPECT_TRUE(Contains(f.view.results[1], "onnect")) << f.view.results[1];
  EXPECT_EQ(f.view.results[2], "posted  Gamma");
  EXPECT_EQ(f.view.results[3],
            "skipped  Simtel: the site does not take this application (its platform, status or "
            "type)");
  EXPECT_EQ(f.view.results[4], "1 posted, 1 failed, 2 skipped");
  // The rows stand in catalogue order, which makes index 1 Beta.
  ASSERT_EQ(result.rows.size(), 4u);
  EXPECT_EQ(result.rows[1].step, "FTP");
  // The results close the log report too.
  const fs::path folder = result.mainReport.parent_path();
  EXPECT_TRUE(Contains(ReadBytes(folder / "LogReport.htm"), "1 posted, 1 failed, 2 skipped"));

  // The main report is checked in two places: the list of problems, with a reason for each site,
  // and the list of step pages, with how each step went.
  const std::string main = ReadBytes(result.mainReport);
  EXPECT_TRUE(Contains(main, "Failed and Skipped Sites:"));
  const auto linked = [&](const std::string& site, const std::string& kind) {
    // The expected link is built with RelativePageLink, the function for links to pages, because
    // the file names contain a space.
    return Contains(main, "<a href=\"" + RelativePageLink(site + " _" + kind + ".htm") +
                              "\"><font color=\"#0000FF\"><u>" + site + "</u></font></a> - ");
  };
  EXPECT_TRUE(linked("Alpha", "HTTP")) << main;
  EXPECT_TRUE(linked("Beta", "FTP")) << main;
  EXPECT_TRUE(Contains(main, "Beta</u></font></a> - failed: FTP 127.0.0.1:"));
  // Simtel ran no step and so has no page to link to; its name stands as plain text.
  EXPECT_TRUE(Contains(main, "Simtel - skipped: the site does not take this application"));
  // A posted site must not turn up among the failed and skipped ones.
  EXPECT_FALSE(Contains(main, "Gamma - "));
  // Under "Site Responses:" each step page's link says how its step went.
  const auto response = [&](const std::string& site, const std::string& kind,
                            const std::string& result) {
    // The parameter result is the expected markup after the dash and hides the RunResult of the
    // same name outside.
    return Contains(main, "<li><a href=\"" + RelativePageLink(site + " _" + kind + ".htm") +
                              "\"><font face=\"Arial\" color=\"#0000FF\"><u><small>" + site + " " +
                              kind + "</small></u></font></a><small><font face=\"Arial\"> " +
                              "&mdash; " + result);
  };
  // The expected text ends after the port, as the wording of the connection error that follows is
  // left open.
  EXPECT_TRUE(response("Beta", "FTP",
                       "<font color=\"#B00000\"><b>failed</b></font>: FTP 127.0.0.1:" +
                           std::to_string(deadPort) + ": "))
      << main;
  EXPECT_TRUE(response("Alpha", "HTTP",
                       "<font color=\"#A05000\"><b>skipped</b></font>: HTTP: skipped by the user"));
  EXPECT_TRUE(response("Gamma", "HTTP", "<font color=\"#006000\"><b>OK</b></font>"));
}

// A row whose engine has no URL for its kind of submission skips the step and still counts
// as posted, as it always has; the log says why.
TEST(SubmissionRun, AStepTheRowCannotRunIsSaidInTheLog) {
  HttpRecorder recorder;
  RunFixture f({HttpSite("Alpha", recorder.Url("/new"), "a=1\r\n")});
  // The row is marked as an update, but HttpSite gave the site an address for new submissions
  // only.
  testing::WriteBytes(f.home / "data" / "My App_SITES.dat",
                      "Alpha" + S + "Update" + S + "N/A" + S + "N/A" + S + "1/1/99" + S + "Y\r\n");
  const RunResult result = f.Submit();
  EXPECT_EQ(result.successes, 1);
  EXPECT_EQ(f.view.runLog, Lines{"HTTP step skipped for Alpha: the site engine has no update URL"});
  // The success above is a matter of booking: nothing was sent.
  EXPECT_TRUE(recorder.Requests().empty());
}

// A site that accepts the connection and never answers must not hold up the run for ever. The
// time-out ends the step as an ordinary posting error.
TEST(SubmissionRun, ASilentSiteIsTimedOutByTheSetting) {
  HttpRecorder silent({"--reply", "silent"});
  RunFixture f({HttpSite("Alpha", silent.Url("/a"), "a=1\r\n")});
  const RunResult result = f.Submit();  // HTTPTimeOut=10, the shortest the settings allow
  EXPECT_EQ(result.failures, 1);
  EXPECT_EQ(f.view.runLog, (Lines{"ERROR:  [Operation timed out]", "Posting Error - (Alpha)"}));
}

// The site has neither an HTTP nor an FTP step. With nothing that could fail, its row is booked
// like a posted one: kind "Update", today's date and the mark taken off.
TEST(SubmissionRun, ARowWithoutStepsIsASuccess) {
  RunFixture f({{"Plain", "SITE_TYPE=2\r\n", ""}});
  const RunResult result = f.Submit();
  EXPECT_EQ(result.successes, 1);
  EXPECT_TRUE(Contains(f.SiteList(),
                       "Plain" + S + "Update" + S + "N/A" + S + "N/A" + S + "7/3/99" + S + "N"));
}

// Each case spoils one entry of an application that is otherwise complete. The run must stop with
// the message for that entry and no other.
TEST(SubmissionRun, WhatStopsARunBeforeItStarts) {
  struct Case {
    std::string appKeys;
    std::string message;
  };
  const Case cases[] = {
      {"8CHAR=\r\n", "info: The 8 Character Filename for this app is blank."},
      {"PLATFORM=\r\n", "info: You have not selected the platform for this application"},
      {"DSTATUS=\r\n", "info: You have not selected the distribution for this application"},
      {"STATUS=\r\n", "info: You have not selected the status for this application"},
      {"PATH=/no/such/file.zip\r\n",
       "info: You have selected an invalid local path for this application's file."},
      {"ICOPATH=/no/such.ico\r\n", "info: You have selected an invalid path for the Ico file."},
      {"OTHERPATH=/no/such\r\n", "info: You have selected an invalid path for the \"Other\" file."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.appKeys);
    RunFixture f({{"Plain", "", ""}});
    // Written before Submit(), which checks the application's entries at the start.
    f.WriteApp(c.appKeys);
    const RunResult result = f.Submit();
    EXPECT_EQ(result.outcome, RunOutcome::NotStarted);
    EXPECT_EQ(f.prompter.log, (Lines{c.message}));
    // No report folder may be left behind, so these checks have to come before the run writes
    // anything.
    EXPECT_FALSE(fs::exists(f.home / "reports" / "My App"));
  }
}

// Four more ways not to start, each in a block with a fixture of its own, so that no prompts,
// marks or settings carry over.
TEST(SubmissionRun, CategoriesNotSetOrNothingToPostOrNoConfirmationStartNothing) {
  {
    RunFixture f({{"Plain", "", ""}, {"Cats", "USE_CAT2=1\r\n", ""}});
    const RunResult result = f.Submit();
    EXPECT_EQ(result.outcome, RunOutcome::NotStarted);
    // The specified text, then the site and its category that is not set.
    EXPECT_EQ(f.prompter.log, (Lines{"beep", std::string("error: ") + kCategoryNotSetMessage +
                                                 "\nCats: the Secondary Category (category 2) "
                                                 "is not set."}));
    // The user is taken to the sites tab with the faulty row selected, ready to set the category.
    EXPECT_EQ(f.view.sitesTabShown, 1);
    EXPECT_EQ(f.ws->SiteList().SelectedRow(), 0);  // "Cats", first in the catalogue
  }
  {
    RunFixture f({{"Plain", "", ""}});
    f.Open();
    f.ws->SiteList().SelectRow(0);
    // This changes the selected row, so SelectRow has to come first. With the one row unmarked,
    // nothing is left to post.
    f.ws->SiteList().SetRowPost(false);
    EXPECT_EQ(f.Submit().outcome, RunOutcome::NotStarted);
    EXPECT_EQ(f.prompter.log, (Lines{"beep", std::string("error: ") + kNothingToPostMessage}));
  }
  {
    RunFixture f({{"Plain", "", ""}});
    // The user says no in the confirmation dialog; that too leaves no report folder.
    f.dialogs.confirm = false;
    EXPECT_EQ(f.Submit().outcome, RunOutcome::NotStarted);
    EXPECT_FALSE(fs::exists(f.home / "reports" / "My App"));
  }
  {
    // Only the mail server is given. Without the address and the name the program asks for the
    // mail settings, and the run still does not start.
    RunFixture f({{"Plain", "", ""}}, "SMTP=mail.test\r\n");
    EXPECT_EQ(f.Submit().outcome, RunOutcome::NotStarted);
    EXPECT_EQ(f.dialogs.mailSettingsAsked, 1);
  }
}

// The wording follows the number of categories: one gives "category 1 ... is not set", two are
// joined as "categories 1 and 2 ... are not set".
TEST(SubmissionRun, TheCategoryMessageNamesTheSiteAndEachCategoryNotSet) {
  const struct {
    const char* settings;
    const char* line;
  } cases[] = {
      {"USE_CAT1=1\r\n", "Cats: the Primary Category (category 1) is not set."},
      {"USE_CAT1=1\r\nUSE_CAT2=1\r\n",
       "Cats: the Primary and the Secondary Category (categories 1 and 2) are not set."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.settings);
    RunFixture f({{"Plain", "", ""}, {"Cats", c.settings, ""}});
    EXPECT_EQ(f.Submit().outcome, RunOutcome::NotStarted);
    // The whole message is compared, which also shows that Plain, a site without categories, is
    // not named.
    EXPECT_EQ(f.prompter.log,
              (Lines{"beep", std::string("error: ") + kCategoryNotSetMessage + "\n" + c.line}));
  }
}

// 70 letters, a space and 10 letters make 81 characters, more than 72, so the line breaks at the
// space and the second word moves down whole.
TEST(SubmissionRun, TheDescriptionsAreWrappedAtSeventyTwo) {
  RunFixture f({{"Plain", "", ""}});
  testing::WriteBytes(f.home / "data" / "My App.lds",
                      std::string(70, 'a') + " " + std::string(10, 'b') + "\r\n");
  (void)f.Submit();
  // Read from the profile after the run, so this is the wrapped text the program holds, not the
  // file's single line.
  const auto& lines = f.ws->Profiles().App().LONGDESC;
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[1], std::string(10, 'b'));
}

}  // namespace
}  // namespace tavrisk
