// Several sites at once: Skip reaches the site chosen among those in progress (the oldest when
// none is chosen), and the lines and results still come in list order.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "common/text_utils.hpp"
#include "net/http_recorder.hpp"
#include "net/run_fixture.hpp"
#include "run/submission_run.hpp"

namespace tavrisk {
namespace {

using testing::HttpRecorder;
using testing::RunFixture;
using testing::RunSite;
using Lines = std::vector<std::string>;
namespace fs = std::filesystem;

RunSite HttpSite(const std::string& name, const std::string& url) {
  return {name, "USE_HTTP_POST=1\r\nHTTP_NEW_SCRIPT_URL=" + url + "\r\n", "n=1\r\n"};
}

struct SkipCase {
  std::string chosen;   // the site chosen in the list of sites in progress
  std::string skipped;  // the site Skip reaches
};

void PrintTo(const SkipCase& c, std::ostream* out) {
  *out << "chosen \"" << c.chosen << "\"";
}

class SkipAtOnce : public ::testing::TestWithParam<SkipCase> {};

TEST_P(SkipAtOnce, ReachesTheChosenSiteAndTheRestGoesOn) {
  // Each slow site sends its reply a byte every 0.1 s: two seconds in all.
  HttpRecorder slow({"--reply", "trickle", "--body", std::string(20, 'x'), "--interval", "0.1"});
  HttpRecorder fast;
  RunFixture f({HttpSite("Alpha", slow.Url("/a")), HttpSite("Beta", slow.Url("/b")),
                HttpSite("Gamma", slow.Url("/c")), HttpSite("Omega", fast.Url("/o"))},
               "SMTP=mail.test\r\nEMAIL=me@test\r\nNAME=Me\r\nHTTPTimeOut=10\r\n"
               "SimultaneousSites=8\r\n");
  f.Open();
  bool skipped = false;
  bool allThree = false;
  f.pump.hook = [&] {
    const auto& sites = f.ws->Run().Display().sitesInProgress;
    const auto receiving = std::count_if(sites.begin(), sites.end(), [](const auto& site) {
      return site.step == "HTTP" && site.bytes > 0;
    });
    if (skipped || receiving < 3) return;
    allThree = sites.size() >= 3 && sites[0].site == "Alpha" && sites[1].site == "Beta" &&
               sites[2].site == "Gamma";
    skipped = true;
    f.ws->Run().Skip(GetParam().chosen);
  };
  const RunResult result = f.Submit();
  ASSERT_TRUE(skipped);
  EXPECT_TRUE(allThree);  // the sites in progress, oldest first
  const std::string& gone = GetParam().skipped;
  Lines expected;
  for (const std::string site : {"Alpha", "Beta", "Gamma", "Omega"}) {
    if (site == gone) {
      expected.insert(expected.end(),
                      {"ERROR:  [Operation has been canceled]", "Posting Error - (" + site + ")",
                       "SKIPPED -> " + site + " - "});
    } else {
      expected.push_back("Completed HTTP Post to: " + site);
    }
  }
  EXPECT_EQ(f.view.runLog, expected);
  Lines results;
  for (const std::string site : {"Alpha", "Beta", "Gamma", "Omega"})
    results.push_back(site == gone ? "skipped  " + site + ": HTTP: skipped by the user"
                                   : "posted  " + site);
  results.push_back("3 posted, 0 failed, 1 skipped");
  EXPECT_EQ(f.view.results, results);
  EXPECT_EQ(result.successes, 3);
  EXPECT_EQ(result.failures, 1);
  const std::string list = f.SiteList();
  EXPECT_NE(list.find(gone + "\xB1New"), std::string::npos);
  EXPECT_TRUE(f.ws->Run().Display().sitesInProgress.empty());
}

INSTANTIATE_TEST_SUITE_P(Chosen, SkipAtOnce,
                         ::testing::Values(SkipCase{"Beta", "Beta"}, SkipCase{"", "Alpha"},
                                           SkipCase{"NotRunning", "Alpha"}),
                         [](const auto& info) {
                           return info.param.chosen.empty() ? std::string("NoneChosen")
                                                            : info.param.chosen;
                         });

// Bookings made together are written together, and reach the disk while the run goes on: two
// sites answering at once, a third after two seconds.
TEST(WritesAtOnce, BookingsReachTheSiteListWhileTheRunGoesOn) {
  HttpRecorder fast;
  HttpRecorder slow({"--delay", "2"});
  RunFixture f({HttpSite("Alpha", fast.Url("/a")), HttpSite("Beta", fast.Url("/b")),
                HttpSite("Gamma", slow.Url("/c"))},
               "SMTP=mail.test\r\nEMAIL=me@test\r\nNAME=Me\r\nHTTPTimeOut=10\r\n"
               "SimultaneousSites=8\r\n");
  f.Open();
  const auto booked = [](const std::string& list, const std::string& site) {
    return list.find(site + "\xB1Update") != std::string::npos;
  };
  bool bothOnDiskDuringGamma = false;
  f.pump.hook = [&] {
    const auto& sites = f.ws->Run().Display().sitesInProgress;
    const bool gammaOnly = sites.size() == 1 && sites[0].site == "Gamma";
    if (!gammaOnly || bothOnDiskDuringGamma) return;
    const std::string list = f.SiteList();
    bothOnDiskDuringGamma = booked(list, "Alpha") && booked(list, "Beta") && !booked(list, "Gamma");
  };
  const RunResult result = f.Submit();
  EXPECT_EQ(result.successes, 3);
  EXPECT_TRUE(bothOnDiskDuringGamma);
  const std::string list = f.SiteList();
  for (const std::string site : {"Alpha", "Beta", "Gamma"}) EXPECT_TRUE(booked(list, site)) << site;
}

// A run whose pages or site list cannot be written: a folder stands where the list goes, or
// where Beta's page goes. Returns what the run said and did.
struct BlockedWrites {
  Lines runLog;
  Lines results;  // the lines after the run log
  Lines errors;
  RunResult result;
  std::size_t requests = 0;
  std::string list;
  std::string pageError;  // what the log says of Beta's page
  std::string listPath;   // where the list goes
};

BlockedWrites RunWithBlockedWrites(int atOnce, bool blockList) {
  HttpRecorder recorder;
  RunFixture f({HttpSite("Alpha", recorder.Url("/a")), HttpSite("Beta", recorder.Url("/b")),
                HttpSite("Gamma", recorder.Url("/c"))},
               "SMTP=mail.test\r\nEMAIL=me@test\r\nNAME=Me\r\nHTTPTimeOut=10\r\n"
               "SimultaneousSites=" +
                   std::to_string(atOnce) + "\r\n");
  f.Open();
  const fs::path runFolder = f.home / "reports" / "My App" / RunFolderName(f.clock);
  if (blockList) {
    const fs::path list = f.home / "data" / "My App_SITES.dat";
    fs::remove(list);
    fs::create_directories(list / "taken");
  } else {
    fs::create_directories(runFolder / "Beta _HTTP.htm" / "taken");
  }
  BlockedWrites got;
  got.pageError = "Unable to write the file {HOME}/reports/My App/" + RunFolderName(f.clock) +
                  "/Beta _HTTP.htm: Is a directory";
  got.result = f.Submit();
  got.requests = recorder.Requests().size();
  if (!blockList) got.list = f.SiteList();
  got.listPath = (f.home / "data" / "My App_SITES.dat").string();
  for (std::string line : f.view.runLog) {  // the data home as a name, not as this run's path
    if (const auto at = line.find(f.home.string()); at != std::string::npos)
      line.replace(at, f.home.string().size(), "{HOME}");
    got.runLog.push_back(line);
  }
  got.results = f.view.results;
  for (const std::string& line : f.prompter.log)
    if (line.rfind("error: ", 0) == 0) got.errors.push_back(line);
  return got;
}

// A site list that cannot be written stops the run before its first post, one site at a time
// or several at once, and the user hears why.
TEST(WritesAtOnce, ASiteListThatCannotBeWrittenStopsTheRunBeforeItPosts) {
  for (const int atOnce : {1, 8}) {
    SCOPED_TRACE(atOnce);
    const BlockedWrites got = RunWithBlockedWrites(atOnce, true);
    // What stands under the list's name cannot be read, so nothing is written over it.
    const std::string message =
        "The run did not start: the site list could not be written "
        "(Unable to read the file " +
        got.listPath + ": Is a directory); nothing was posted";
    EXPECT_EQ(got.result.outcome, RunOutcome::Stopped);
    EXPECT_EQ(got.result.stopMessage, message);
    EXPECT_EQ(got.requests, 0u);
    EXPECT_EQ(got.runLog,
              (Lines{"Unable to read the file {HOME}/data/My App_SITES.dat: Is a directory"}));
    EXPECT_EQ(got.errors, (Lines{"error: " + message}));
  }
}

// A page that cannot be written is told in the run log where the serial run tells it, and the
// run posts no site after the ones in progress: one site at a time, Gamma is not posted.
TEST(WritesAtOnce, APageThatCannotBeWrittenStopsTheRunAfterTheSitesInProgress) {
  const std::string message = "The run stopped: the report could not be written (Is a directory)";
  const BlockedWrites serial = RunWithBlockedWrites(1, false);
  const std::string& pageError = serial.pageError;
  EXPECT_EQ(serial.result.outcome, RunOutcome::Stopped);
  EXPECT_EQ(serial.result.stopMessage, message);
  EXPECT_EQ(serial.requests, 2u);
  EXPECT_EQ(serial.runLog,
            (Lines{"Completed HTTP Post to: Alpha", "Completed HTTP Post to: Beta", pageError}));
  EXPECT_EQ(serial.results,
            (Lines{"posted  Alpha", "posted  Beta", "2 posted, 0 failed, 0 skipped", message}));
  EXPECT_NE(serial.list.find("Beta" + std::string("\xB1Update")), std::string::npos);
  EXPECT_EQ(serial.list.find("Gamma" + std::string("\xB1Update")), std::string::npos);
  EXPECT_EQ(serial.errors, (Lines{"error: " + message}));

  const BlockedWrites atOnce = RunWithBlockedWrites(8, false);
  EXPECT_EQ(atOnce.result.outcome, RunOutcome::Stopped);
  EXPECT_EQ(atOnce.result.stopMessage, message);
  // Beta's page error comes right after Beta's line, as in the serial run.
  const auto page = std::find(atOnce.runLog.begin(), atOnce.runLog.end(), pageError);
  ASSERT_NE(page, atOnce.runLog.end());
  ASSERT_NE(page, atOnce.runLog.begin());
  EXPECT_EQ(*(page - 1), "Completed HTTP Post to: Beta");
  ASSERT_FALSE(atOnce.results.empty());
  EXPECT_EQ(atOnce.results.back(), message);
  EXPECT_EQ(atOnce.errors, (Lines{"error: " + message}));
}

// A run the caller drives ends its walk with the look that finished its last site, however
// many rows after it are not marked to post: 15 sites, then 500 that do not take the
// application.
TEST(DrivenRun, EndsWithTheLookThatFinishedItsLastSite) {
  for (const int atOnce : {1, 4}) {
    SCOPED_TRACE(atOnce);
    std::vector<RunSite> sites;
    for (int i = 0; i < 15; ++i)
      sites.push_back(HttpSite("S" + std::to_string(100 + i), "http://127.0.0.1:9/x"));
    for (int i = 0; i < 500; ++i)
      sites.push_back({"Z" + std::to_string(1000 + i), "SITE_TYPE=1\r\n", ""});
    RunFixture f(sites,
                 "SMTP=mail.test\r\nEMAIL=me@test\r\nNAME=Me\r\nHTTPTimeOut=10\r\n"
                 "SimultaneousSites=" +
                     std::to_string(atOnce) + "\r\n");
    f.Open();
    const RunTools tools{f.view, f.dialogs, f.pump, f.clients, 0, {}};
    ASSERT_TRUE(f.ws->Run().StartPreview(tools));
    // Once the last site is done, the rows after it are walked as fast as the looks go: a
    // look that leaves rows to walk has walked far more of them than the few a look used to
    // take at a time (only a look's time limit cuts a walk, on a slow machine). The looks that
    // follow only wait for the run's record, written off the caller's thread.
    const int fewAtATime = 8 * atOnce;
    std::vector<int> shortWalks;
    int reached = -1;  // the row the walk was at after the last look; -1: none
    while (f.ws->Run().Advance()) {
      const SiteRow* row = f.ws->SiteList().PostingRow();
      const int now = row ? static_cast<int>(row - f.ws->SiteList().Rows().data()) : -1;
      if (f.ws->Run().Display().progressPosition == 15 && now >= 15 && reached >= 15 &&
          now - reached <= fewAtATime)
        shortWalks.push_back(now - reached);
      reached = now;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(shortWalks.empty()) << shortWalks.size() << " looks walked only a few rows";
    ASSERT_FALSE(f.view.results.empty());
    EXPECT_EQ(f.view.results.back(),
              "Preview: 15 would be posted, 0 failed, 0 skipped - nothing was sent");
  }
}

}  // namespace
}  // namespace tavrisk
