// Several sites at once: Skip reaches the site chosen among those in progress (the oldest when
// none is chosen), and the lines and results still come in list order.

#include <gtest/gtest.h>

#include <algorithm>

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

// A run whose pages and site list cannot be written: a folder stands where Beta's page and
// the list go. Returns the run log and the errors told.
struct BlockedWrites {
  Lines runLog;
  Lines errors;
  int successes = 0;
};

BlockedWrites RunWithBlockedWrites(int atOnce) {
  HttpRecorder recorder;
  RunFixture f({HttpSite("Alpha", recorder.Url("/a")), HttpSite("Beta", recorder.Url("/b")),
                HttpSite("Gamma", recorder.Url("/c"))},
               "SMTP=mail.test\r\nEMAIL=me@test\r\nNAME=Me\r\nHTTPTimeOut=10\r\n"
               "SimultaneousSites=" +
                   std::to_string(atOnce) + "\r\n");
  f.Open();
  const fs::path runFolder = f.home / "reports" / "My App" / RunFolderName(f.clock);
  fs::create_directories(runFolder / "Beta _HTTP.htm" / "taken");
  const fs::path list = f.home / "data" / "My App_SITES.dat";
  fs::remove(list);
  fs::create_directories(list / "taken");
  BlockedWrites got;
  got.successes = f.Submit().successes;
  for (std::string line : f.view.runLog) {  // the data home as a name, not as this run's path
    if (const auto at = line.find(f.home.string()); at != std::string::npos)
      line.replace(at, f.home.string().size(), "{HOME}");
    got.runLog.push_back(line);
  }
  for (const std::string& line : f.prompter.log)
    if (line.rfind("error: ", 0) == 0) got.errors.push_back(line);
  return got;
}

TEST(WritesAtOnce, WhatCannotBeWrittenIsToldInTheSerialRunsOrderAndTheRunGoesOn) {
  const BlockedWrites serial = RunWithBlockedWrites(1);
  const BlockedWrites atOnce = RunWithBlockedWrites(8);
  EXPECT_EQ(atOnce.runLog, serial.runLog);
  EXPECT_EQ(atOnce.successes, 3);
  const auto pageLine = std::find_if(atOnce.runLog.begin(), atOnce.runLog.end(), [](const auto& l) {
    return l.rfind("Unable to write the file ", 0) == 0 && l.find("Beta _HTTP.htm") != l.npos;
  });
  EXPECT_NE(pageLine, atOnce.runLog.end());
  // The list could not be written during the run nor at its end: each time the user hears.
  ASSERT_GE(atOnce.errors.size(), 2u);
  for (const std::string& error : atOnce.errors)
    EXPECT_NE(error.find("My App_SITES.dat"), std::string::npos) << error;
}

}  // namespace
}  // namespace tavrisk
