/*
 * Checks the report browser on a temporary folder laid out as application, run and report files,
 * and then the log printing and the help pages. Open reads the application level, Go steps into an
 * application or names the report to show, and Up and Delete lead back. Each outcome says whether
 * the dialog should close, and the prompter's log shows which questions and messages the user met
 * on the way.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "help/help_pages.hpp"
#include "reports/print_log.hpp"
#include "reports/report_browser.hpp"
#include "support/scripted_prompter.hpp"
#include "support/temp_dir.hpp"

namespace tavrisk {
namespace {

namespace fs = std::filesystem;
using testing::ScriptedPrompter;
using testing::WriteBytes;
using Names = std::vector<std::string>;

Names Sorted(Names names) {
  std::sort(names.begin(), names.end());
  return names;
}

// The members depend on their order: reports_ is made from temp_, and browser_ is given reports_
// and prompter_, so both must be declared before it.
class ReportBrowserTest : public ::testing::Test {
 protected:
  ReportBrowserTest() : reports_(temp_.path() / "reports"), browser_(reports_, prompter_) {
    fs::create_directories(reports_);
  }
  // Makes one run with the two report files. Calling it again with the same application adds a run
  // beside the first.
  void Run(const std::string& app, const std::string& run) {
    WriteBytes(reports_ / app / run / "MainReport.htm", "<html></html>");
    WriteBytes(reports_ / app / run / "LogReport.htm", "<html></html>");
  }
  // The names as a set, for the tests about which folders are listed.
  [[nodiscard]] Names Shown() const { return Sorted(browser_.Names()); }
  // Looks up the position by name, so that a test about selection does not depend on the list's
  // order.
  void SelectNamed(const std::string& name) {
    const auto& names = browser_.Names();
    const auto it = std::find(names.begin(), names.end(), name);
    ASSERT_NE(it, names.end()) << name;
    browser_.Select(static_cast<int>(it - names.begin()));
  }

  testing::TempDir temp_;
  fs::path reports_;
  ScriptedPrompter prompter_;
  ReportBrowser browser_;
};

// A loose file is not an application, so the folder counts as empty and the user gets a message
// instead of a dialog.
TEST_F(ReportBrowserTest, AnEmptyReportsFolderShowsNoDialog) {
  WriteBytes(reports_ / "stray.txt", "x");
  EXPECT_FALSE(browser_.Open());
  EXPECT_EQ(prompter_.log, (Names{"beep", "info: No Reports Found"}));
}

// Of the six entries, two are listed. The loose file, the hidden folder, the folder without write
// permission and the link to a folder are left out, even though the link leads to a listed one.
TEST_F(ReportBrowserTest, ListsPlainFoldersOnly) {
  Run("AppA", "run1");
  fs::create_directories(reports_ / "AppB");
  WriteBytes(reports_ / "file.htm", "x");
  fs::create_directories(reports_ / ".hidden");
  fs::create_directories(reports_ / "ReadOnly");
  fs::permissions(reports_ / "ReadOnly", fs::perms::owner_write, fs::perm_options::remove);
  fs::create_directory_symlink(reports_ / "AppA", reports_ / "Linked");

  EXPECT_EQ(Sorted(ListFolders(reports_)), (Names{"AppA", "AppB"}));
  ASSERT_TRUE(browser_.Open());
  EXPECT_EQ(browser_.Selection(), 0);
  EXPECT_FALSE(browser_.UpEnabled());
  fs::permissions(reports_ / "ReadOnly", fs::perms::owner_write, fs::perm_options::add);
}

// The runs are made out of order on purpose. Their fields have fixed widths here, so sorting the
// names as text also sorts them by time.
TEST_F(ReportBrowserTest, ListsByNameSoRunsAreInDateOrder) {
  Run("Tool", "2001-01-02-10-00-00-00");
  Run("Tool", "1999-03-07-14-05-09-07");
  Run("Tool", "2000-12-31-23-59-59-99");
  Run("Beta", "1999-01-01-00-00-00-00");
  ASSERT_TRUE(browser_.Open());
  EXPECT_EQ(browser_.Names(), (Names{"Beta", "Tool"}));
  browser_.Select(1);
  (void)browser_.Go();
  EXPECT_EQ(browser_.Names(),
            (Names{"1999-03-07-14-05-09-07", "2000-12-31-23-59-59-99", "2001-01-02-10-00-00-00"}));
}

// Runs of one second: the millisecond field has two or three digits ("07" is 7 ms, "420"
// is 420 ms), so the name's order is not the time's.
TEST_F(ReportBrowserTest, RunsOfOneSecondAreInTimeOrder) {
  // As text, "-100" would come before "-50"; by time, 50 ms comes first. A preview follows the run
  // with the same time, and a name that holds no time goes to the end.
  const Names inTimeOrder = {
      "1999-03-02-14-05-09-07", "1999-03-02-14-05-09-07 Preview", "1999-03-02-14-05-09-50",
      "1999-03-02-14-05-09-99", "1999-03-02-14-05-09-100",        "1999-03-02-14-05-09-420",
      "1999-03-02-14-05-10-05", "2000-01-01-00-00-00-00",         "copied by hand"};
  for (const std::string& run : inTimeOrder) Run("Tool", run);
  ASSERT_TRUE(browser_.Open());
  (void)browser_.Go();
  EXPECT_EQ(browser_.Names(), inTimeOrder);

  // Fields without leading zeros are read as numbers too: this run is from 01:01:01 and comes
  // first, although as text "1999-3" sorts after "1999-0".
  Names shuffled = {"1999-03-02-14-05-09-420", "x", "1999-03-02-14-05-09-50", "1999-3-2-1-1-1-1"};
  SortRunFolders(shuffled);
  EXPECT_EQ(shuffled,
            (Names{"1999-3-2-1-1-1-1", "1999-03-02-14-05-09-50", "1999-03-02-14-05-09-420", "x"}));
}

// Go means two things. On an application it changes the level and keeps the dialog open; on a run
// it asks for closing and gives the path of the main report.
TEST_F(ReportBrowserTest, GoEntersAnApplicationThenOpensTheRunsMainReport) {
  Run("AppA", "run1");
  Run("AppA", "run2");
  ASSERT_TRUE(browser_.Open());
  SelectNamed("AppA");

  EXPECT_FALSE(browser_.Go().close);
  EXPECT_TRUE(browser_.InAppFolder());
  EXPECT_TRUE(browser_.UpEnabled());
  EXPECT_EQ(Shown(), (Names{"run1", "run2"}));
  EXPECT_EQ(browser_.Selection(), 0);

  SelectNamed("run2");
  const auto outcome = browser_.Go();
  EXPECT_TRUE(outcome.close);
  EXPECT_EQ(outcome.openReport, reports_ / "AppA" / "run2" / "MainReport.htm");

  // The browser keeps its level after a Go that asked for closing, so Up still works from there.
  browser_.Up();
  EXPECT_FALSE(browser_.InAppFolder());
  EXPECT_FALSE(browser_.UpEnabled());
  EXPECT_EQ(Shown(), (Names{"AppA"}));
}

// An application without runs gives the same beep and message as an empty reports folder, and the
// list of applications stays on show.
TEST_F(ReportBrowserTest, GoOnAnApplicationWithoutRunsStaysAtTheApplicationLevel) {
  Run("AppA", "run1");
  fs::create_directories(reports_ / "Empty");
  ASSERT_TRUE(browser_.Open());
  SelectNamed("Empty");

  const auto outcome = browser_.Go();
  EXPECT_FALSE(outcome.close);
  EXPECT_EQ(prompter_.log, (Names{"beep", "info: No Reports Found"}));
  EXPECT_FALSE(browser_.InAppFolder());
  EXPECT_TRUE(browser_.UpEnabled());
  EXPECT_EQ(Shown(), (Names{"AppA", "Empty"}));
}

TEST_F(ReportBrowserTest, DeletingTheLastRunReturnsToTheApplicationLevel) {
  Run("AppA", "run1");
  Run("AppA", "run2");
  ASSERT_TRUE(browser_.Open());
  ASSERT_FALSE(browser_.Go().close);

  SelectNamed("run1");
  prompter_.answers = {Answer::No};
  (void)browser_.Delete();
  EXPECT_TRUE(fs::exists(reports_ / "AppA" / "run1" / "MainReport.htm"));

  prompter_.answers = {Answer::Yes};
  EXPECT_FALSE(browser_.Delete().close);
  EXPECT_FALSE(fs::exists(reports_ / "AppA" / "run1"));
  EXPECT_EQ(Shown(), (Names{"run2"}));
  EXPECT_TRUE(browser_.InAppFolder());

  // No new selection is made: after run1 has gone, the remaining run2 is the selected one. With
  // its removal the run level is empty, so the browser goes back up instead of closing.
  prompter_.answers = {Answer::Yes};
  EXPECT_FALSE(browser_.Delete().close);
  EXPECT_FALSE(browser_.InAppFolder());
  EXPECT_FALSE(browser_.UpEnabled());
  // The application folder, now empty, is still listed.
  EXPECT_EQ(Shown(), (Names{"AppA"}));
  EXPECT_EQ(prompter_.log, (Names{"beep", "ask: Delete the selected report?", "beep",
                                  "ask: Delete the selected report?", "beep",
                                  "ask: Delete the selected report?"}));
}

// At the application level the question speaks of all reports, because one Yes removes every run
// in the folder.
TEST_F(ReportBrowserTest, DeletingAnApplicationRemovesItsRunsAndLeavesWhatItCannot) {
  Run("AppA", "run1");
  Run("AppA", "run2");
  Run("AppB", "run1");
  // A run holding a folder of its own cannot be removed; it stays and is listed again.
  fs::create_directories(reports_ / "AppB" / "run1" / "inner");
  ASSERT_TRUE(browser_.Open());

  SelectNamed("AppA");
  prompter_.answers = {Answer::Yes};
  EXPECT_FALSE(browser_.Delete().close);
  EXPECT_FALSE(fs::exists(reports_ / "AppA"));
  EXPECT_EQ(prompter_.log, (Names{"beep", "ask: Delete all reports for selected site?"}));
  EXPECT_EQ(Shown(), (Names{"AppB"}));

  SelectNamed("AppB");
  prompter_.answers = {Answer::Yes};
  EXPECT_FALSE(browser_.Delete().close);
  EXPECT_TRUE(fs::exists(reports_ / "AppB" / "run1" / "inner"));
  // The removal is not all or nothing: the run's files are gone, while the inner folder keeps the
  // run and its application in place.
  EXPECT_FALSE(fs::exists(reports_ / "AppB" / "run1" / "MainReport.htm"));
  EXPECT_EQ(Shown(), (Names{"AppB"}));
}

// With the last application gone there is no level left to show, so this deletion does close the
// dialog.
TEST_F(ReportBrowserTest, DeletingAllReportsOfTheOnlyApplicationClosesTheDialog) {
  Run("AppA", "run1");
  ASSERT_TRUE(browser_.Open());
  prompter_.answers = {Answer::Yes};
  EXPECT_TRUE(browser_.Delete().close);
  EXPECT_TRUE(fs::is_empty(reports_));
}

TEST(PrintLogTest, AnEmptyLogIsToldAndNotPrinted) {
  ScriptedPrompter prompter;
  EXPECT_FALSE(LogToPrint({}, prompter));
  EXPECT_EQ(prompter.log, (Names{"beep", "info: You do not have a log to print."}));
  EXPECT_EQ(LogToPrint({"one", "two"}, prompter), (Names{"one", "two"}));
}

// The call returns how many pages it wrote. A page that exists is not replaced, which keeps the
// user's own text and makes a second call return 0.
TEST(HelpPagesTest, EveryTopicHasAPageInstalledWhenMissing) {
  testing::TempDir home;
  const DataPaths paths = DataPaths::ForHome(home.path());
  WriteBytes(HelpPage(paths, HelpTopic::Submit), "the user's own");
  EXPECT_GE(InstallHelpPages(paths), 11);
  EXPECT_EQ(testing::ReadBytes(HelpPage(paths, HelpTopic::Submit)), "the user's own");
  EXPECT_EQ(InstallHelpPages(paths), 0);
  const std::string contents = testing::ReadBytes(HelpPage(paths));
  // Each topic number needs a page on disk and a mention in the contents page, so a topic added
  // without either fails here with its number.
  for (int topic = 1000; topic <= 1009; ++topic) {
    const fs::path page = HelpPage(paths, static_cast<HelpTopic>(topic));
    EXPECT_TRUE(fs::is_regular_file(page)) << topic;
    EXPECT_NE(contents.find(page.filename().string()), std::string::npos) << topic;
  }
  EXPECT_NE(testing::ReadBytes(HelpPage(paths, HelpTopic::CompanyInformation))
                .find("<h1>Company Information</h1>"),
            std::string::npos);
}

}  // namespace
}  // namespace tavrisk
