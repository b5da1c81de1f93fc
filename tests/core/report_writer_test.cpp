#include "reports/report_writer.hpp"

#include <gtest/gtest.h>

#include <cctype>
#include <string_view>
#include <utility>

#include "common/text_file.hpp"
#include "reports/file_url.hpp"
#include "reports/report_images.hpp"
#include "reports/report_pages.hpp"
#include "support/temp_dir.hpp"

namespace tavrisk {
namespace {

namespace fs = std::filesystem;
using testing::ReadBytes;
using testing::TempDir;
using testing::WriteBytes;

// What the main window shows: the application box, the run log; and the last HTTP reply.
class FakeWindow final : public ReportSource {
 public:
  // Held in code page 1252. BeginReport names the run folder after it, so a test that wants
  // another name sets it before that call.
  std::string application = "Demo";
  std::vector<std::string> log;
  // Not reachable through ReportSource: StepPages::Save passes it on by hand. Nothing clears it
  // after a save, so a reply stays here for later steps until a test changes it.
  std::string xfer;
  std::string ApplicationName() const override { return application; }
  std::vector<std::string> RunLog() const override { return log; }
};

// A site's step pages as its job builds them: the head when a step begins, its time-stamped
// paragraphs, then the page written with the reply and listed by the run.
class StepPages {
 public:
  // Only references are kept, so the writer, clock and window must outlive this object, and a
  // later change to the clock or window is seen by the next call.
  StepPages(ReportWriter& writer, const Clock& clock, const FakeWindow& window)
      : writer_(writer), clock_(clock), window_(window) {}
  void SetSite(std::string site) { site_ = std::move(site); }
  // The assignment drops whatever lines were gathered before, and the head takes the clock's time
  // at this call, not at Save.
  void Begin(std::string_view kind) { page_ = writer_.StepPageHead(site_, kind); }
  // Stamps the text with the clock's time at this call. The text goes in as markup, so a tag such
  // as <b> in it reaches the page as a tag.
  void Line(std::string_view text) {
    page_.push_back(LogParagraph(clock_.LongTime(clock_.Now()), text));
  }
  // The exchange hands over the gathered lines and leaves page_ empty, even when the write throws,
  // so one step's lines cannot turn up in the next. ListStepPage takes the result of
  // WriteStepPage, so a page that could not be written is not listed.
  void Save(std::string_view kind, std::string_view site) {
    writer_.ListStepPage(writer_.WriteStepPage(kind, site, std::exchange(page_, {}), window_.xfer));
  }

 private:
  ReportWriter& writer_;
  const Clock& clock_;
  const FakeWindow& window_;
  std::string site_;
  std::vector<std::string> page_;
};

// The search goes on behind the inserted text. That matters when the replacement contains the
// searched text: for "a\nb" the match at 1 becomes CR LF and the search resumes at 3; resuming at
// 1 would find the same line feed for ever. For the same reason the searched text must not be
// empty.
void Replace(std::string& text, const std::string& from, const std::string& to) {
  for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}

class ReportWriterTest : public ::testing::Test {
 protected:
  // Any other character in the path would be percent-encoded in the writer's URLs, and the plain
  // {HOME} in the expected pages would no longer match. A fatal failure here keeps the test body
  // from running, so the cause is shown once instead of as many page differences.
  void SetUp() override {
    // The URLs below are written with the temporary path as it stands.
    for (const char c : home.string())
      ASSERT_TRUE(std::isalnum(static_cast<unsigned char>(c)) || c == '/' || c == '-' || c == '_' ||
                  c == '.')
          << home;
    fs::create_directories(paths.reports);
    fs::create_directories(paths.images);
  }

  // An expected page: lines end in CR LF; {HOME} is the data home, {RUN} the run folder,
  // {FOOTER} the footer notice and {SP} a space that must not be lost at a line's end.
  std::string Page(std::string text, const std::string& run) const {
    // The raw strings open with a line break right after their delimiter, which is not part of the
    // page. Just one is dropped, and only at the very front, so a head has to come first in the
    // text.
    if (!text.empty() && text.front() == '\n') text.erase(0, 1);
    // Has to come before {HOME}, because its replacement brings in a {HOME} of its own. The folder
    // is fixed to Demo; a test with another application name writes its path out from {HOME}.
    Replace(text, "{RUN}", "{HOME}/reports/Demo/" + run);
    Replace(text, "{HOME}", home.string());
    Replace(text, "{FOOTER}",
            "Report written by Tavrisk - keep it as the record of this submission run.");
    Replace(text, "{SP}", " ");
    // The templates must use bare line feeds: a CR LF already in the text would come out as CR CR
    // LF.
    Replace(text, "\n", "\r\n");
    return text;
  }

  // The head of a step page or of the log report.
  static std::string Head(const std::string& title, const std::string& heading,
                          const std::string& date, const std::string& time) {
    // The result still holds {HOME} and bare line feeds, so it has to go through Page. It stops
    // right after the table's end tag without a line break; the raw string appended by the caller
    // opens with the one that belongs there. Title and heading go in unescaped, so callers write
    // entities such as &mdash; themselves.
    return R"page(
<html>
<head>
<meta http-equiv="Content-Security-Policy" content="default-src 'none'; img-src file: data:; style-src 'unsafe-inline' file:; form-action 'none'; base-uri 'none'">
<title>)page" +
           title +
           R"page( </title>
</head>
<body leftmargin="0" bgcolor="#FFFFFF" style="margin: 8px 16px">
<p><img src="file://{HOME}/images/tvsr.jpg" alt=".jpg" WIDTH="180" HEIGHT="60"></p>
<table border="0" cellpadding="2" width="100%" cellspacing="0">
  <tr>
    <td width="100%" bgcolor="#000080" colspan="2"><p align="right"><font face="Arial" color="#FFFFFF"><strong>)page" +
           heading + R"page(</strong></font></td>
  </tr>
  <tr>
    <td width="50%" align="right"><font face="Arial" color="#000080"><small>Date:</small></font></td>
    <td width="50%"><small><font face="Arial">)page" +
           date + R"page(</font></small></td>
  </tr>
  <tr>
    <td width="50%" align="right"><font face="Arial" color="#000080"><small>Time:</small></font></td>
    <td width="50%"><small><font face="Arial">)page" +
           time + R"page(</font></small></td>
  </tr>
  <tr>
    <td width="50%" align="right"><font face="Arial" color="#000080"><small>Application:</small></font></td>
    <td width="50%"><small><font face="Arial">Demo</font></small></td>
  </tr>
  <tr>
    <td width="100%" colspan="2" bgcolor="#000080"><p align="right"><a href="./MainReport.htm"><font face="Arial" color="#FFFFFF"><strong>&lt;&lt;
Back to Main</strong></font></a></td>
  </tr>
</table>)page";
  }

  // Members are built in the order they stand: the home comes from the temporary folder, the paths
  // from the home, the writer from paths, clock and window, and the steps from the writer. Moving
  // one above something it uses would read an object not yet built.
  TempDir temp;
  fs::path home = temp.path();
  DataPaths paths = DataPaths::ForHome(home);
  // The fields are year, month, day, hour, minute, second and milliseconds. This is 2 March, which
  // the reports show day first as 2/3/99.
  FixedClock clock{DateTime{1999, 3, 2, 14, 5, 9, 420}};
  FakeWindow window;
  ReportWriter writer{paths, clock, window};
  StepPages steps{writer, clock, window};
  // Spells out the clock's starting value. It holds only for a run begun before the clock is
  // moved; a test that moves the clock first needs a run name of its own.
  const std::string run = "1999-03-02-14-05-09-420";
  fs::path runFolder = paths.reports / "Demo" / run;
};

TEST_F(ReportWriterTest, BeginReportMakesTheRunFolder) {
  writer.BeginReport();
  EXPECT_TRUE(fs::is_directory(runFolder));
  EXPECT_EQ(writer.RunFolder(), runFolder);
  EXPECT_EQ(writer.MainReportFile(), runFolder / "MainReport.htm");
  EXPECT_EQ(writer.LogReportFile(), runFolder / "LogReport.htm");
  EXPECT_EQ(writer.MainReportUrl(), Page("file://{RUN}/MainReport.htm", run));
  // The two picture URLs carry their own double quotes, unlike the main report's URL above, so the
  // quotes are part of what is compared.
  EXPECT_EQ(writer.LogoUrl(), Page("\"file://{HOME}/images/tvsr.jpg\"", run));
  EXPECT_EQ(writer.BackgroundUrl(), Page("\"file://{HOME}/images/back.jpg\"", run));
  EXPECT_EQ(writer.RunDate(), "2/3/99");
  EXPECT_EQ(writer.TimeStarted(), "14:05:09");
  EXPECT_TRUE(writer.FinalSubsList().empty());

  // Milliseconds below 100 are written with two digits.
  clock.Set(DateTime{1999, 3, 2, 14, 5, 9, 7});
  writer.BeginReport();
  EXPECT_TRUE(fs::is_directory(paths.reports / "Demo" / "1999-03-02-14-05-09-07"));
}

// The clock moves between the calls so that each stamp shows where it was taken: 14:05:30 for the
// head, 14:05:31 and 14:05:33 for the lines. The time of saving, 14:05:40, must appear nowhere on
// the page.
TEST_F(ReportWriterTest, HttpStepPageHoldsLogLinesThenTheReply) {
  writer.BeginReport();
  steps.SetSite("Simtel");
  // Goes into the helper's line list and is thrown away when Begin below replaces that list.
  steps.Line("dropped: no step page is open yet");
  clock.Set(DateTime{1999, 3, 2, 14, 5, 30, 0});
  steps.Begin("HTTP");
  clock.Set(DateTime{1999, 3, 2, 14, 5, 31, 0});
  steps.Line("[Starting Transfer]");
  steps.Line("<b>Post String:</b> http://www.example.com/add.cgi");
  clock.Set(DateTime{1999, 3, 2, 14, 5, 33, 0});
  steps.Line("[End Transfer]");
  window.xfer =
      "<html><head><title>Thanks</title></head>\r\n<body><h1>Thank you!</h1>\r\n</body></html>";
  clock.Set(DateTime{1999, 3, 2, 14, 5, 40, 0});
  steps.Save("HTTP", "Simtel");

  const std::string expected =
      Head("Simtel &mdash; HTTP Log", "Simtel &mdash; HTTP Log", "2/3/99", "14:05:30") + R"page(
<p><small><font face="Arial">[14:05:31] - [Starting Transfer]</font></small></p>
<p><small><font face="Arial">[14:05:31] - <b>Post String:</b> http://www.example.com/add.cgi</font></small></p>
<p><small><font face="Arial">[14:05:33] - [End Transfer]</font></small></p>
<pre style="white-space: pre-wrap; overflow-wrap: anywhere; background: #F4F4F8; border: 1px solid #C8C8D8; padding: 6px">&lt;html&gt;&lt;head&gt;&lt;title&gt;Thanks&lt;/title&gt;&lt;/head&gt;
&lt;body&gt;&lt;h1&gt;Thank you!&lt;/h1&gt;
&lt;/body&gt;&lt;/html&gt;</pre>
{SP}
<p><small><font face="Arial" color="#400080">{FOOTER}</font></small></p>
</body>
</html>
)page";
  EXPECT_EQ(ReadBytes(runFolder / "Simtel _HTTP.htm"), Page(expected, run));
  ASSERT_EQ(writer.FinalSubsList().size(), 1u);
  // An entry is the label, the byte B1 and the relative link. The space before the underscore is a
  // plain space in the file name but %20 in the link.
  EXPECT_EQ(writer.FinalSubsList()[0], Page("Simtel HTTP\xB1"
                                            "./Simtel%20_HTTP.htm",
                                            run));
}

TEST_F(ReportWriterTest, ReplyGoesOnlyIntoHttpPages) {
  writer.BeginReport();
  steps.SetSite("Simtel");
  window.xfer = "<p>reply of an earlier HTTP step</p>";
  steps.Begin("FTP");
  steps.Line("Connected");
  steps.Save("FTP", "Simtel");
  // Starting at the table's end tag pins down everything after the head, so a reply slipped in
  // before or after the log line would break the match.
  const std::string ftpTail = Page(R"page(
</table>
<p><small><font face="Arial">[14:05:09] - Connected</font></small></p>
{SP}
<p><small><font face="Arial" color="#400080">{FOOTER}</font></small></p>
</body>
</html>
)page",
                                   run);
  const std::string ftpPage = ReadBytes(runFolder / "Simtel _FTP.htm");
  // If the page were shorter than the tail, the unsigned subtraction would wrap and substr would
  // throw, which fails the test as well.
  EXPECT_EQ(ftpPage.substr(ftpPage.size() - ftpTail.size()), ftpTail);
  EXPECT_NE(ftpPage.find("<strong>Simtel &mdash; FTP Log</strong>"), std::string::npos);

  // An HTTP step that failed before any reply.
  window.xfer.clear();
  // With an empty reply the page must have no empty pre block: the line holding one space follows
  // the last log paragraph directly.
  steps.Begin("HTTP");
  steps.Line("Posting Error - (Simtel)");
  steps.Save("HTTP", "Simtel");
  const std::string httpTail = Page(R"page(
</table>
<p><small><font face="Arial">[14:05:09] - Posting Error - (Simtel)</font></small></p>
{SP}
)page",
                                    run);
  const std::string httpPage = ReadBytes(runFolder / "Simtel _HTTP.htm");
  EXPECT_NE(httpPage.find(httpTail), std::string::npos) << httpPage;
}

// The window's log lines carry no times, so all three get the clock's time at WriteMainReport,
// 14:20:00, though the run began at 14:05:09.
TEST_F(ReportWriterTest, LogReportStampsLinesWithTheTimeOfWriting) {
  writer.BeginReport();
  window.log = {"Starting submission for Demo", "Posting to: Simtel", "Run complete"};
  clock.Set(DateTime{1999, 3, 2, 14, 20, 0, 0});
  writer.WriteMainReport();

  const std::string expected = Head("Demo Log File", "Demo Log:", "2/3/99", "14:20:00") + R"page(
<p><small><font face="Arial">[14:20:00] - Starting submission for Demo</font></small></p>
<p><small><font face="Arial">[14:20:00] - Posting to: Simtel</font></small></p>
<p><small><font face="Arial">[14:20:00] - Run complete</font></small></p>
<p><small><font face="Arial" color="#400080">{FOOTER}</font></small></p>
</body>
</html>
)page";
  EXPECT_EQ(ReadBytes(runFolder / "LogReport.htm"), Page(expected, run));
}

TEST_F(ReportWriterTest, MainReportOfTwoSitesAndThreeSteps) {
  // Starts two seconds before midnight. The report shows the start date only, so its completion
  // time, 00:02:15, is earlier in the day than its start time, 23:59:58.
  clock.Set(DateTime{1999, 3, 2, 23, 59, 58, 7});
  writer.BeginReport();
  steps.SetSite("Simtel");
  for (const char* kind : {"FTP", "HTTP"}) {
    steps.Begin(kind);
    steps.Line("step");
    steps.Save(kind, "Simtel");
  }
  // Successes and failures are counted by the caller, per site here and not per step: Simtel's two
  // step pages add one success.
  writer.CountSuccess();
  steps.SetSite("Shareware Box");
  steps.Begin("EMAIL");
  // A step without a single log line still gets its page and its link in the main report.
  steps.Save("EMAIL", "Shareware Box");
  writer.CountFailure();
  clock.Set(DateTime{1999, 3, 3, 0, 2, 15, 0});  // the run went past midnight
  // No site results are passed, so the links of all three steps read OK, the one of the site
  // counted as failed included. The counts do not influence the links.
  writer.WriteMainReport();

  const std::string expected = R"page(
<html>
<head>
<meta http-equiv="Content-Security-Policy" content="default-src 'none'; img-src file: data:; style-src 'unsafe-inline' file:; form-action 'none'; base-uri 'none'">
<title>Submission Report</title>
</head>
<body topmargin="0" leftmargin="0" background="file://{HOME}/images/back.jpg">
<blockquote>
  <p><br>
<img src="file://{HOME}/images/tvsr.jpg" alt=".jpg" WIDTH="180" HEIGHT="60"></p>
</blockquote>
<table border="0" cellpadding="2" width="100%" cellspacing="0">
  <tr>
    <td width="100%" bgcolor="#000080" colspan="3"><p align="right"><font face="Arial" color="#FFFFFF"><strong>Submission Detail</strong></font></td>
  </tr>
  <tr>
    <td width="20%"></td>
    <td width="25%" align="right"><font face="Arial" color="#000080"><small>Date:</small></font></td>
<td width="55%"><small><font face="Arial">2/3/99</font></small></td>
  </tr>
  <tr>
    <td width="20%"></td>
    <td width="25%" align="right"><font face="Arial" color="#000080"><small>Time Started:</small></font></td>
    <td width="55%"><small><font face="Arial">23:59:58</font></small></td>
  </tr>
  <tr>
    <td width="20%"></td>
    <td width="25%" align="right"><font face="Arial" color="#000080"><small>Time Completed:</small></font></td>
     <td width="55%"><small><font face="Arial">00:02:15</font></small></td>
  </tr>
  <tr>
    <td width="20%"></td>
    <td width="25%" align="right"><font face="Arial" color="#000080"><small>Application:</small></font></td>
    <td width="55%"><small><font face="Arial">Demo</font></small></td>
  </tr>
  <tr>
    <td width="20%"></td>
    <td width="25%" align="right"><font face="Arial" color="#000080">
<small># of Successful Submissions</small></font></td>
    <td width="55%"><small><font face="Arial">1</font></small></td>
  </tr>
  <tr>
    <td width="20%"></td>
    <td width="25%" align="right"><font face="Arial" color="#000080">
<small># of Failed Submissions</small></font></td>
    <td width="55%"><small><font face="Arial">1</font></small></td>
  </tr>
  <tr>
    <td width="20%"></td>
    <td width="25%"></td>
    <td width="55%"></td>
  </tr>
  <tr>
    <td width="100%" colspan="3" bgcolor="#000080"><p align="right"><font face="Arial" color="#FFFFFF"><strong>Submission Log</strong></font></td>
  </tr>
  <tr>
    <td width="20%"></td>
    <td width="80%" colspan="2"><ul>
      <li><a href="./LogReport.htm"><small><font face="Arial" color="#0000FF"><u>View Submission Log</u></font></small></a></li>
    </ul>
    </td>
  </tr>
  <tr>
    <td width="20%"></td>
    <td width="25%"></td>
    <td width="55%"></td>
  </tr>
  <tr>
    <td width="100%" colspan="3" bgcolor="#000080"><p align="right"><strong><font face="Arial" color="#FFFFFF">Site Responses:</font></strong></td>
  </tr>
  <tr>
    <td width="20%"></td>
    <td width="80%" colspan="2"><ul style="margin-top: 0; margin-bottom: 0">
       <li><a href="./Simtel%20_FTP.htm"><font face="Arial" color="#0000FF"><u><small>Simtel FTP</small></u></font></a><small><font face="Arial"> &mdash; <font color="#006000"><b>OK</b></font></font></small></li>
    </ul>
    </td>
  </tr>
  <tr>
    <td width="20%"></td>
    <td width="80%" colspan="2"><ul style="margin-top: 0; margin-bottom: 0">
       <li><a href="./Simtel%20_HTTP.htm"><font face="Arial" color="#0000FF"><u><small>Simtel HTTP</small></u></font></a><small><font face="Arial"> &mdash; <font color="#006000"><b>OK</b></font></font></small></li>
    </ul>
    </td>
  </tr>
  <tr>
    <td width="20%"></td>
    <td width="80%" colspan="2"><ul style="margin-top: 0; margin-bottom: 0">
       <li><a href="./Shareware%20Box%20_EMAIL.htm"><font face="Arial" color="#0000FF"><u><small>Shareware Box EMAIL</small></u></font></a><small><font face="Arial"> &mdash; <font color="#006000"><b>OK</b></font></font></small></li>
    </ul>
    </td>
  </tr>
  <tr>
    <td width="20%"></td>
    <td width="80%" colspan="2"><small><font face="Arial" color="#400080"><small>*E-Mail Note:{SP}
    that a successful e-mail only means that the e-mail was sent. However there are many
    circumstances that can cause the mail not to be delivered which are beyond the control of
    Tavrisk.</small></font></small>
{SP}
<p><small><font face="Arial" color="#400080">{FOOTER}</font></small></p>
</td>
  </tr>
</table>
</body>
</html>
)page";
  const std::string runName = "1999-03-02-23-59-58-07";
  EXPECT_EQ(ReadBytes(paths.reports / "Demo" / runName / "MainReport.htm"),
            Page(expected, runName));
  EXPECT_EQ(writer.TimeCompleted(), "00:02:15");
  for (const char* page :
       {"Simtel _FTP.htm", "Simtel _HTTP.htm", "Shareware Box _EMAIL.htm", "LogReport.htm"})
    EXPECT_TRUE(fs::exists(paths.reports / "Demo" / runName / page)) << page;
}

// Each step page's link says how that step went: the step that stopped a failed or skipped site
// with the reason (as text), every other step as gone through.
TEST_F(ReportWriterTest, EachStepLinkShowsItsResult) {
  writer.BeginReport();
  // The steps need no log lines: how a step went is told to the writer only through the list given
  // to WriteMainReport.
  const auto step = [&](const char* site, const char* kind) {
    steps.SetSite(site);
    steps.Begin(kind);
    steps.Save(kind, site);
  };
  step("Alpha", "HTTP");
  step("Beta", "FTP");
  step("Beta", "HTTP");
  step("Gamma", "EMAIL");
  // The last field is the URL of the page of the step that stopped the site. It lets Beta's HTTP
  // link show the failure while its FTP link stays OK. Delta had no step, so its URL is empty and
  // it has no link to mark.
  writer.WriteMainReport(
      {{"Beta", "failed", "HTTP host: 500 <b>down</b> & out", writer.StepPageUrl("HTTP", "Beta")},
       {"Gamma", "skipped", "EMAIL: skipped by the user", writer.StepPageUrl("EMAIL", "Gamma")},
       {"Delta", "skipped", "no site engine of that name", ""}});
  const std::string main = ReadBytes(runFolder / "MainReport.htm");
  const std::string ok = "<font color=\"#006000\"><b>OK</b></font></font></small></li>";
  const struct {
    const char* page;
    const char* label;
    std::string result;
  } cases[] = {
      {"Alpha%20_HTTP.htm", "Alpha HTTP", ok},
      {"Beta%20_FTP.htm", "Beta FTP", ok},  // the step before the one that failed
      {"Beta%20_HTTP.htm", "Beta HTTP",
       "<font color=\"#B00000\"><b>failed</b></font>: HTTP host: 500 &lt;b&gt;down&lt;/b&gt; "
       "&amp; out</font></small></li>"},
      {"Gamma%20_EMAIL.htm", "Gamma EMAIL",
       "<font color=\"#A05000\"><b>skipped</b></font>: EMAIL: skipped by the user</font></small>"
       "</li>"},
  };
  for (const auto& c : cases) {
    // The text begins with spaces, so Page strips nothing from it, and its final line feed becomes
    // CR LF. The match therefore runs from the list item's indent to its line end and leaves no
    // room for anything after the result.
    const std::string line =
        Page("       <li><a href=\"./" + std::string(c.page) +
                 "\"><font face=\"Arial\" color=\"#0000FF\"><u><small>" + c.label +
                 "</small></u></font></a><small><font face=\"Arial\"> &mdash; " + c.result + "\n",
             run);
    EXPECT_NE(main.find(line), std::string::npos) << c.label << "\n" << main;
  }
  // Looks through the whole page, so the reason must be escaped wherever it is shown, not just
  // beside the link.
  EXPECT_EQ(main.find("<b>down</b>"), std::string::npos);
}

// The site name comes from the site files: in the main report's links it is text too.
TEST_F(ReportWriterTest, SiteResponseLinksShowTheSiteNameAsText) {
  writer.BeginReport();
  steps.SetSite("Tom & Jerry <Best> Files");
  steps.Begin("HTTP");
  steps.Save("HTTP", "Tom & Jerry <Best> Files");
  writer.WriteMainReport();
  const std::string main = ReadBytes(runFolder / "MainReport.htm");
  // The same name is encoded in two ways: as entities in the label, where & becomes &amp;, and as
  // percent codes in the link further down, where & becomes %26 and < becomes %3C.
  EXPECT_NE(main.find("<u><small>Tom &amp; Jerry &lt;Best&gt; Files HTTP</small></u>"),
            std::string::npos)
      << main;
  EXPECT_EQ(main.find("<Best>"), std::string::npos);
  EXPECT_NE(main.find("href=\"./Tom%20%26%20Jerry%20%3CBest%3E%20Files%20_HTTP.htm\""),
            std::string::npos)
      << main;
}

// A reply with bare line feeds (or carriage returns) leaves none on the page.
TEST_F(ReportWriterTest, EveryLineOfAStepPageEndsInCrLf) {
  writer.BeginReport();
  steps.SetSite("Simtel");
  // The second and third pages replace the first one's file.
  for (const char* reply :
       {"line one\nline two\n", "line one\rline two\r", "line one\r\nline two\n"}) {
    steps.Begin("HTTP");
    // The line feed inside this log line must become CR LF too, not only those in the reply.
    steps.Line("220-Welcome\n220 Ready");
    window.xfer = reply;
    steps.Save("HTTP", "Simtel");
    const std::string page = ReadBytes(runFolder / "Simtel _HTTP.htm");
    // Tests each pair from both sides: a line feed needs a CR before it and a CR needs a line feed
    // after it, so CR CR LF fails at its first CR. The bounds are tested first, which keeps the
    // first and last byte from being read past the ends.
    for (std::size_t at = 0; at < page.size(); ++at) {
      if (page[at] == '\n') {
        ASSERT_TRUE(at > 0 && page[at - 1] == '\r') << reply << " at " << at;
      }
      if (page[at] == '\r') {
        ASSERT_TRUE(at + 1 < page.size() && page[at + 1] == '\n') << reply << " at " << at;
      }
    }
    // All three replies must give the same text. In the mixed one, the CR LF already there must
    // not be doubled while the bare line feed is completed.
    EXPECT_NE(page.find("6px\">line one\r\nline two\r\n</pre>\r\n"), std::string::npos) << page;
    EXPECT_NE(page.find("220-Welcome\r\n220 Ready"), std::string::npos) << page;
  }
}

TEST_F(ReportWriterTest, RunWithoutStepsListsNoSiteResponses) {
  writer.BeginReport();
  window.log = {"Nothing to post"};
  writer.WriteMainReport();
  const std::string main = ReadBytes(runFolder / "MainReport.htm");
  // The row with the e-mail note has to follow the heading's row directly, so not even an empty
  // list may stand between them.
  const std::string responsesThenNote = Page(R"page(
<strong><font face="Arial" color="#FFFFFF">Site Responses:</font></strong></td>
  </tr>
  <tr>
    <td width="20%"></td>
    <td width="80%" colspan="2"><small><font face="Arial" color="#400080"><small>*E-Mail Note:{SP}
)page",
                                             run);
  EXPECT_NE(main.find(responsesThenNote), std::string::npos) << main;
  EXPECT_NE(ReadBytes(runFolder / "LogReport.htm").find("] - Nothing to post</font>"),
            std::string::npos);
}

// A peer's words in a reason are shown as text, never taken for markup.
TEST_F(ReportWriterTest, FailedSitesAreListedWithTheirReasonsAsText) {
  writer.BeginReport();
  // With an empty page URL there is no step link to carry the reason, so it is looked for in the
  // list of failed and skipped sites. Quotes are escaped there as well, as &quot;.
  writer.WriteMainReport(
      {{"Beta <b>", "failed", "FTP host: 553 <meta http-equiv=\"refresh\">", ""}});
  const std::string main = ReadBytes(runFolder / "MainReport.htm");
  EXPECT_NE(main.find("Failed and Skipped Sites:"), std::string::npos);
  EXPECT_NE(main.find("Beta &lt;b&gt; - failed: FTP host: 553 &lt;meta "
                      "http-equiv=&quot;refresh&quot;&gt;"),
            std::string::npos)
      << main;
  EXPECT_EQ(main.find("<meta http-equiv=\"refresh"), std::string::npos);
}

TEST_F(ReportWriterTest, NextRunStartsAfresh) {
  writer.BeginReport();
  steps.SetSite("Simtel");
  steps.Begin("FTP");
  steps.Save("FTP", "Simtel");
  writer.CountSuccess();
  writer.CountFailure();
  // The folder name comes from the clock alone here, so without this move the second run would get
  // the first one's folder name. Zero milliseconds are written as 00.
  clock.Set(DateTime{1999, 3, 2, 15, 0, 0, 0});
  writer.BeginReport();
  EXPECT_TRUE(writer.FinalSubsList().empty());
  EXPECT_EQ(writer.SuccessCount(), 0);
  EXPECT_EQ(writer.FailureCount(), 0);
  EXPECT_EQ(writer.RunFolder(), paths.reports / "Demo" / "1999-03-02-15-00-00-00");
}

// One name appears in three forms: the byte E9 in page text and list entries, the UTF-8 bytes C3
// A9 in the folder name, and %C3%A9 in URLs, which are made from the UTF-8 form.
TEST_F(ReportWriterTest, NamesWithSpacesAndAccentsMakeWorkingLinks) {
  window.application = "D\xE9mo #1";  // cp1252, as in the application box
  writer.BeginReport();
  const fs::path folder = paths.reports / "D\xC3\xA9mo #1" / run;  // UTF-8 on disk
  EXPECT_TRUE(fs::is_directory(folder));
  // The literal is split because d is a hexadecimal digit: written in one piece, the escape would
  // swallow it.
  steps.SetSite(
      "S\xFC"
      "d 100%");
  steps.Begin("EMAIL");
  steps.Save("EMAIL",
             "S\xFC"
             "d 100%");
  EXPECT_TRUE(fs::exists(folder / "S\xC3\xBC"
                                  "d 100% _EMAIL.htm"));
  EXPECT_EQ(writer.FinalSubsList().at(0), Page("S\xFC"
                                               "d 100% EMAIL\xB1"
                                               "./S%C3%BCd%20100%25%20_EMAIL.htm",
                                               run));
  // {RUN} stands for the Demo folder, so the path is written out. The # must become %23, or a
  // browser would take the rest of the address for a fragment.
  EXPECT_EQ(writer.MainReportUrl(),
            Page("file://{HOME}/reports/D%C3%A9mo%20%231/" + run + "/MainReport.htm", run));
  writer.WriteMainReport();
  const std::string main = ReadBytes(folder / "MainReport.htm");
  EXPECT_NE(main.find("<font face=\"Arial\">D\xE9mo #1</font>"), std::string::npos);
}

TEST_F(ReportWriterTest, NamesThatLeaveTheFolderAreNotWritten) {
  EXPECT_THROW(steps.Save("FTP", "Simtel"), FileWriteError) << "no run begun";

  window.application = "../escape";
  // BeginReport does not throw on a bad name and creates nothing; the error comes with the first
  // write. From the reports folder this name would lead to escape in the home, which is checked
  // below.
  writer.BeginReport();
  EXPECT_TRUE(fs::is_empty(paths.reports));
  EXPECT_FALSE(fs::exists(home / "escape"));
  steps.Begin("FTP");
  EXPECT_THROW(steps.Save("FTP", "Simtel"), FileWriteError);
  EXPECT_THROW(writer.WriteMainReport(), FileWriteError);
  EXPECT_FALSE(fs::exists(home / "escape"));

  window.application = "Demo";
  // The same writer works again once the name is good, so the refusals below are due to the site
  // names alone.
  writer.BeginReport();
  // Three steps up from the run folder is the home, hence the file looked for below. A name with a
  // slash is refused even if it stays under the run folder, and so is an empty one.
  for (const char* site : {"../../../outside", "a/b", ""}) {
    steps.Begin("HTTP");
    EXPECT_THROW(steps.Save("HTTP", site), FileWriteError) << site;
  }
  EXPECT_FALSE(fs::exists(home / "outside _HTTP.htm"));
  EXPECT_TRUE(fs::is_empty(runFolder));
}

TEST_F(ReportWriterTest, UnwritableRunFolderRaisesFileWriteError) {
  // Works because remove deletes an empty folder and no run has been begun yet. BeginReport then
  // passes without throwing, and the first save reports the trouble.
  fs::remove(paths.reports);  // the reports folder vanished before the run
  writer.BeginReport();
  steps.Begin("FTP");
  EXPECT_THROW(steps.Save("FTP", "Simtel"), FileWriteError);
}

TEST(FileUrl, PercentEncodesEveryPathByteABrowserWouldMisread) {
  struct Case {
    const char* path;
    const char* url;
  };
  const Case cases[] = {
      {"/home/ann/Tavrisk/reports/Demo/1999-03-02-14-05-09-420/MainReport.htm",
       "file:///home/ann/Tavrisk/reports/Demo/1999-03-02-14-05-09-420/MainReport.htm"},
      {"/data/My Apps/reports/C# & C++ 100%/Simtel _HTTP.htm",
       "file:///data/My%20Apps/reports/C%23%20%26%20C%2B%2B%20100%25/Simtel%20_HTTP.htm"},
      {"/d/D\xC3\xA9mo/\xC3\xBC.htm", "file:///d/D%C3%A9mo/%C3%BC.htm"},
      {"/d/a\"b'c<d>?e=f;g.htm", "file:///d/a%22b%27c%3Cd%3E%3Fe%3Df%3Bg.htm"},
      {"/d/back\\slash:colon~tilde.htm", "file:///d/back%5Cslash%3Acolon~tilde.htm"},
      {"/d/./x/../y.htm", "file:///d/y.htm"},
      {"/d/&lt;b.htm", "file:///d/%26lt%3Bb.htm"},
  };
  // Besides letters, digits and slashes, the characters - _ . ~ stay as they are in these cases.
  // In the last one, &lt; becomes %26lt%3B, so HTML that holds the URL cannot turn it into a <
  // sign. Dot parts are resolved first: /d/./x/../y.htm gives /d/y.htm.
  for (const auto& c : cases) EXPECT_EQ(MakeFileUrl(c.path), c.url) << c.path;
  // A relative path is taken from the current folder. The next line tests the prefix, since two
  // equally wrong results would also be equal.
  EXPECT_EQ(MakeFileUrl("rel/x.htm"), MakeFileUrl(fs::current_path() / "rel" / "x.htm"));
  EXPECT_EQ(MakeFileUrl("rel/x.htm").rfind("file:///", 0), 0u);
}

// The width and height in a baseline JPEG's frame header.
std::pair<int, int> JpegSize(const std::string& jpeg) {
  // Starts behind the two-byte start marker. The bound keeps the furthest read, i + 8, inside the
  // data, so a cut-off file ends the loop and gives 0 by 0.
  for (std::size_t i = 2; i + 9 < jpeg.size();) {
    if (static_cast<unsigned char>(jpeg[i]) != 0xFF) return {0, 0};
    const auto marker = static_cast<unsigned char>(jpeg[i + 1]);
    const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(jpeg[at]); };
    // In the frame header the height comes before the width, each as two bytes, high byte first,
    // so the pair is returned the other way round. For the logo, 00 3C gives 60 and 00 B4 gives
    // 180.
    if (marker == 0xC0 || marker == 0xC2)
      return {byte(i + 7) << 8 | byte(i + 8), byte(i + 5) << 8 | byte(i + 6)};
    // A segment's length counts its own two bytes but not the two of the marker, hence the extra
    // 2: a segment at 2 with length 16 leads to the next one at 20.
    i += 2 + (byte(i + 2) << 8 | byte(i + 3));
  }
  return {0, 0};
}

TEST(ReportImages, InstalledWhenMissingAndNeverOverwritten) {
  TempDir temp;
  const DataPaths paths = DataPaths::ForHome(temp.path());
  fs::create_directories(paths.images);
  WriteBytes(paths.images / "BACK.JPG", "the user's own picture");

  // Only the logo is counted. BACK.JPG stands for back.jpg although its letters differ in case, so
  // no second picture is put beside it on a file system that tells the two apart.
  EXPECT_EQ(InstallReportImages(paths), 1);
  const std::string logo = ReadBytes(paths.images / "tvsr.jpg");
  EXPECT_EQ(logo, std::string(ReportLogoJpeg()));
  // A JPEG starts with the bytes FF D8 and ends with FF D9, so these two checks would show a
  // picture cut off at either end.
  EXPECT_EQ(logo.substr(0, 2), "\xFF\xD8");
  EXPECT_EQ(logo.substr(logo.size() - 2), "\xFF\xD9");
  EXPECT_EQ(JpegSize(logo), std::make_pair(180, 60));
  EXPECT_EQ(ReadBytes(paths.images / "BACK.JPG"), "the user's own picture");
  EXPECT_FALSE(fs::exists(paths.images / "back.jpg"));
  EXPECT_EQ(InstallReportImages(paths), 0);

  fs::remove(paths.images / "BACK.JPG");
  // With the user's picture gone, just the background is installed, this time under its lower-case
  // name; the logo from the first call is left alone.
  EXPECT_EQ(InstallReportImages(paths), 1);
  const std::string back = ReadBytes(paths.images / "back.jpg");
  EXPECT_EQ(back.substr(0, 2), "\xFF\xD8");
  EXPECT_GT(JpegSize(back).first, 0);
}

}  // namespace
}  // namespace tavrisk
