// A run that cannot keep its record — the site list's bookings, the report — posts nothing
// when it cannot from the start, and no further site when it can no longer: on a small file
// system the test fills (as root), and with a folder standing where a file goes (anywhere).

#include <gtest/gtest.h>

#include <algorithm>

#include "net/http_recorder.hpp"
#include "net/run_fixture.hpp"
#include "reports/report_pages.hpp"
#include "run/submission_run.hpp"
#include "support/small_disk.hpp"

namespace tavrisk {
namespace {

namespace fs = std::filesystem;
using testing::HttpRecorder;
using testing::RunFixture;
using testing::RunSite;
using testing::SmallDisk;
using Lines = std::vector<std::string>;

const std::string S = "\xB1";

RunSite HttpSite(const std::string& name, const std::string& url) {
  return {name, "USE_HTTP_POST=1\r\nHTTP_NEW_SCRIPT_URL=" + url + "\r\n", "a=1\r\n"};
}

std::string Settings(int atOnce) {
  return "SMTP=mail.test\r\nEMAIL=me@test\r\nNAME=Me\r\nHTTPTimeOut=10\r\nSimultaneousSites=" +
         std::to_string(atOnce) + "\r\n";
}

bool Booked(const std::string& list, const std::string& site) {
  return list.find(site + S + "Update" + S) != std::string::npos;
}

bool Has(const Lines& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// The report folders of the application: none is left by a run that did not start.
int RunFolders(const fs::path& home) {
  const fs::path folder = home / "reports" / "My App";
  std::error_code error;
  int count = 0;
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
    ++count;
  return count;
}

#define SKIP_WITHOUT(disk) \
  if (!(disk).Mounted()) GTEST_SKIP() << (disk).Problem()

struct FullAtStart {
  const char* name;
  const char* full;  // the folder that is full: "data" or "reports"
  int atOnce;
  bool preview;
  const char* message;  // empty: the run goes through
};

void PrintTo(const FullAtStart& c, std::ostream* out) {
  *out << c.name;
}

class FullBeforeTheRun : public ::testing::TestWithParam<FullAtStart> {};

TEST_P(FullBeforeTheRun, PostsNothingAndSaysWhy) {
  const FullAtStart& c = GetParam();
  HttpRecorder recorder;
  RunFixture f({HttpSite("Alpha", recorder.Url("/a")), HttpSite("Beta", recorder.Url("/b"))},
               Settings(c.atOnce));
  f.Open();
  SmallDisk disk(f.home / c.full);
  SKIP_WITHOUT(disk);
  const std::string listBefore = f.SiteList();
  disk.Fill();
  const RunResult result =
      c.preview ? f.ws->Run().Preview({f.view, f.dialogs, f.pump, f.clients, 0, {}}) : f.Submit();
  if (std::string(c.message).empty()) {
    // A preview writes no site list: a full data folder does not stop it.
    EXPECT_EQ(result.outcome, RunOutcome::Completed);
    EXPECT_EQ(result.rows.size(), 2u);
    return;
  }
  EXPECT_EQ(result.outcome, RunOutcome::Stopped);
  EXPECT_EQ(result.stopMessage, c.message);
  EXPECT_TRUE(recorder.Requests().empty());
  EXPECT_TRUE(result.rows.empty());
  EXPECT_TRUE(result.mainReport.empty());
  EXPECT_EQ(f.SiteList(), listBefore);
  EXPECT_TRUE(Has(f.prompter.log, std::string("error: ") + c.message)) << f.prompter.log.size();
  EXPECT_EQ(RunFolders(f.home), 0);
  EXPECT_FALSE(f.ws->Running());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FullBeforeTheRun,
    ::testing::Values(
        FullAtStart{"DataOneAtATime", "data", 1, false,
                    "The run did not start: the site list could not be written (No space left "
                    "on device); nothing was posted"},
        FullAtStart{"DataEightAtOnce", "data", 8, false,
                    "The run did not start: the site list could not be written (No space left "
                    "on device); nothing was posted"},
        FullAtStart{"ReportsOneAtATime", "reports", 1, false,
                    "The run did not start: the report could not be written (No space left on "
                    "device); nothing was posted"},
        FullAtStart{"ReportsEightAtOnce", "reports", 8, false,
                    "The run did not start: the report could not be written (No space left on "
                    "device); nothing was posted"},
        FullAtStart{"ReportsPreview", "reports", 1, true,
                    "The run did not start: the report could not be written (No space left on "
                    "device); nothing was posted"},
        FullAtStart{"DataPreview", "data", 1, true, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// One site at a time: the data folder fills while Beta is posted. Beta's booking cannot be
// written before Gamma, so Gamma is not posted and Beta is named as posted but not booked.
TEST(RecordFailsDuringTheRun, AFullSiteListEndsTheRunAfterTheSiteInProgress) {
  HttpRecorder fast;
  HttpRecorder slow({"--delay", "0.3"});
  RunFixture f({HttpSite("Alpha", fast.Url("/a")), HttpSite("Beta", slow.Url("/b")),
                HttpSite("Gamma", fast.Url("/c"))},
               Settings(1));
  f.Open();
  SmallDisk disk(f.home / "data");
  SKIP_WITHOUT(disk);
  bool filled = false;
  f.pump.hook = [&] {
    if (filled || f.ws->Run().Display().currentSite != "Beta") return;
    filled = true;
    disk.Fill();
  };
  const RunResult result = f.Submit();
  ASSERT_TRUE(filled);
  const std::string message =
      "The run stopped: the site list could not be written (No space left on device); 1 site was "
      "posted but not booked: Beta";
  EXPECT_EQ(result.outcome, RunOutcome::Stopped);
  EXPECT_EQ(result.stopMessage, message);
  EXPECT_EQ(result.notBooked, Lines{"Beta"});
  EXPECT_EQ(fast.Requests().size(), 1u);  // Alpha's; Gamma was not posted
  EXPECT_EQ(slow.Requests().size(), 1u);
  EXPECT_EQ(f.view.results,
            (Lines{"posted  Alpha", "posted  Beta", "2 posted, 0 failed, 0 skipped", message}));
  // The failed write is told once, with the file, though the run's end tried again.
  const std::string told = "Unable to write the file " + (f.home / "data").string() +
                           "/My App_SITES.dat: No space left on device";
  EXPECT_EQ(std::count(f.view.runLog.begin(), f.view.runLog.end(), told), 1);
  const std::string list = f.SiteList();
  EXPECT_TRUE(Booked(list, "Alpha"));
  EXPECT_FALSE(Booked(list, "Beta"));
  EXPECT_FALSE(Booked(list, "Gamma"));
  // The report is elsewhere and was written; the user hears why the run stopped.
  EXPECT_TRUE(fs::is_regular_file(result.mainReport));
  EXPECT_TRUE(Has(f.prompter.log, "error: " + message));
}

// Sites at once: whatever was in progress when the list stopped being writable ends, nothing
// new starts, and every site posted is either booked on disk or named as not booked.
TEST(RecordFailsDuringTheRun, AFullSiteListEndsARunOfSitesAtOnce) {
  HttpRecorder fast;
  HttpRecorder slow({"--delay", "0.4"});
  std::vector<RunSite> sites = {HttpSite("Alpha", fast.Url("/a"))};
  for (int i = 0; i < 12; ++i)
    sites.push_back(HttpSite("Site" + std::to_string(10 + i), slow.Url("/s")));
  RunFixture f(sites, Settings(2));
  f.Open();
  SmallDisk disk(f.home / "data");
  SKIP_WITHOUT(disk);
  bool filled = false;
  f.pump.hook = [&] {
    if (filled || !Booked(f.SiteList(), "Alpha")) return;
    filled = true;
    disk.Fill();
  };
  const RunResult result = f.Submit();
  ASSERT_TRUE(filled);
  EXPECT_EQ(result.outcome, RunOutcome::Stopped);
  ASSERT_FALSE(result.notBooked.empty());
  EXPECT_EQ(result.stopMessage.rfind("The run stopped: the site list could not be written (No "
                                     "space left on device); ",
                                     0),
            0u)
      << result.stopMessage;
  EXPECT_LT(slow.Requests().size(), 12u);  // the run did not reach the end of the list
  const std::string list = f.SiteList();
  for (const RowOutcome& row : result.rows) {
    if (row.result != RowResult::Posted) continue;
    const bool named = Has(result.notBooked, row.site);
    EXPECT_NE(Booked(list, row.site), named) << row.site;
  }
  for (const std::string& site : result.notBooked)
    EXPECT_NE(result.stopMessage.find(site), std::string::npos) << site;
}

// The report folder fills while Beta is posted: its page is lost, so the run ends after Beta;
// the bookings are all written, and the main report cannot be.
TEST(RecordFailsDuringTheRun, AFullReportFolderEndsTheRunAfterTheSiteInProgress) {
  HttpRecorder fast;
  HttpRecorder slow({"--delay", "0.3"});
  RunFixture f({HttpSite("Alpha", fast.Url("/a")), HttpSite("Beta", slow.Url("/b")),
                HttpSite("Gamma", fast.Url("/c"))},
               Settings(1));
  f.Open();
  SmallDisk disk(f.home / "reports");
  SKIP_WITHOUT(disk);
  bool filled = false;
  f.pump.hook = [&] {
    if (filled || f.ws->Run().Display().currentSite != "Beta") return;
    filled = true;
    disk.Fill();
  };
  const RunResult result = f.Submit();
  ASSERT_TRUE(filled);
  const std::string message =
      "The run stopped: the report could not be written (No space left on device)";
  EXPECT_EQ(result.outcome, RunOutcome::Stopped);
  EXPECT_EQ(result.stopMessage, message);
  EXPECT_TRUE(result.notBooked.empty());
  EXPECT_EQ(fast.Requests().size(), 1u);
  const std::string list = f.SiteList();
  EXPECT_TRUE(Booked(list, "Alpha"));
  EXPECT_TRUE(Booked(list, "Beta"));
  EXPECT_FALSE(Booked(list, "Gamma"));
  EXPECT_TRUE(result.mainReport.empty());
  // No report is offered that is not there.
  EXPECT_FALSE(Has(f.prompter.log, std::string("ask: ") + kViewReportQuestion));
  EXPECT_TRUE(Has(f.prompter.log, "error: " + message));
}

}  // namespace
}  // namespace tavrisk
