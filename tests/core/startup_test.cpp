#include <gtest/gtest.h>

#include "core/app/workspace.hpp"
#include "support/scripted_prompter.hpp"
#include "support/temp_dir.hpp"

namespace tavrisk {
namespace {

namespace fs = std::filesystem;
using testing::ReadBytes;
using testing::ScriptedPrompter;
using testing::TempDir;
using testing::WriteBytes;

class StartupTest : public ::testing::Test {
 protected:
  TempDir dir;
  fs::path home = dir.path() / "home";
  fs::path store = dir.path() / "store";
  ScriptedPrompter prompter;
  FixedClock clock{DateTime{1999, 3, 7, 14, 5, 9, 7}};

  std::unique_ptr<Workspace> Start() {
    auto ws = std::make_unique<Workspace>(home, UserStore(store), prompter, clock);
    EXPECT_TRUE(ws->LoadStartupData());
    ws->FormShow();
    return ws;
  }
};

TEST_F(StartupTest, FirstRunMakesTheEightFoldersAndSetsTheConversionFlag) {
  fs::create_directories(home);
  auto ws = Start();
  for (const char* folder :
       {"data", "companies", "cat", "sites", "sites/updates", "files", "reports", "images"})
    EXPECT_TRUE(fs::is_directory(home / folder)) << folder;
  EXPECT_TRUE(ws->companyList.empty());
  EXPECT_TRUE(ws->appList.empty());
  EXPECT_TRUE(UserStore(store).Convert210());
  EXPECT_FALSE(ws->flags.CompanyChanged || ws->flags.AppChanged || ws->flags.EngineChanged);
}

TEST_F(StartupTest, FirstRunSwitchingToSitesAsksForTheCompany) {
  fs::create_directories(home);
  auto ws = Start();
  prompter.names.push_back(std::nullopt);  // the user cancels the New Company dialog
  const TabChangeOutcome outcome = ws->PageControl1Change(MainTab::Sites);
  EXPECT_EQ(prompter.log,
            (std::vector<std::string>{
                "beep", "error: You have not entered your company info. Please do so now!",
                "name: New Company Name"}));
  EXPECT_EQ(outcome.switchTo, MainTab::AppInfo);
  EXPECT_EQ(outcome.showPage, AppInfoPage::CompanyInformation);
}

TEST_F(StartupTest, SitesWithoutAnApplicationSendsTheUserBack) {
  WriteBytes(home / "companies" / "companies.dat", "Acme\r\n");
  auto ws = Start();
  const TabChangeOutcome outcome = ws->PageControl1Change(MainTab::Sites);
  EXPECT_EQ(prompter.log,
            (std::vector<std::string>{"beep",
                                      "error: You have not entered or selected an application yet. "
                                      "Please do so now!"}));
  EXPECT_EQ(outcome.switchTo, MainTab::AppInfo);
}

TEST_F(StartupTest, MergesThePerCompanyListsOnce) {
  WriteBytes(home / "companies" / "companies.dat", "Zed\r\nAcme\r\n");
  WriteBytes(home / "data" / "Acme Apps.dat", "Alpha\r\nBeta\r\n");
  WriteBytes(home / "data" / "Zed Apps.dat", "beta\r\nGamma\r\n");
  auto ws = Start();
  EXPECT_EQ(ReadBytes(home / "data" / "Applications.dat"), "Alpha\r\nBeta\r\nGamma\r\n");
  EXPECT_FALSE(fs::exists(home / "data" / "Acme Apps.dat"));
  EXPECT_FALSE(fs::exists(home / "data" / "Zed Apps.dat"));
  EXPECT_EQ(ws->appList, (std::vector<std::string>{"Alpha", "Beta", "Gamma"}));

  // Never again: a list that turns up later stays where it is.
  WriteBytes(home / "data" / "Acme Apps.dat", "Delta\r\n");
  ws.reset();
  auto again = Start();
  EXPECT_TRUE(fs::exists(home / "data" / "Acme Apps.dat"));
  EXPECT_EQ(again->appList, (std::vector<std::string>{"Alpha", "Beta", "Gamma"}));
}

TEST_F(StartupTest, MergeWithNothingToMergeLeavesTheApplicationListAlone) {
  WriteBytes(home / "companies" / "companies.dat", "Acme\r\n");
  WriteBytes(home / "data" / "Applications.dat", "Kept\r\n");
  auto ws = Start();
  EXPECT_EQ(ReadBytes(home / "data" / "Applications.dat"), "Kept\r\n");
  EXPECT_TRUE(UserStore(store).Convert210());
}

TEST_F(StartupTest, SelectsTheLastApplicationIgnoringCase) {
  WriteBytes(home / "data" / "Applications.dat", "First\r\nMy App\r\nOther\r\n");
  WriteBytes(home / "settings.dat", "[SETTINGS]\r\nLastAppLoaded=my app\r\n");
  auto ws = Start();
  EXPECT_EQ(ws->app.NAME, "My App");
  EXPECT_EQ(ws->appIndex, 1);
  EXPECT_FALSE(ws->flags.AppChanged);
}

TEST_F(StartupTest, ADeletedLastApplicationSelectsTheFirst) {
  WriteBytes(home / "data" / "Applications.dat", "First\r\nSecond\r\n");
  WriteBytes(home / "settings.dat", "[SETTINGS]\r\nLastAppLoaded=Gone\r\n");
  auto ws = Start();
  EXPECT_EQ(ws->app.NAME, "First");
}

TEST_F(StartupTest, AHomeThatCannotBeMadeStartsWithEmptyLists) {
  WriteBytes(home, "a file where the data home should be");
  Workspace ws(home, UserStore(store), prompter, clock);
  // The folders cannot be made; the lists simply start empty, as for a first run.
  EXPECT_TRUE(ws.LoadStartupData());
  EXPECT_TRUE(ws.companyList.empty());
}

}  // namespace
}  // namespace tavrisk
