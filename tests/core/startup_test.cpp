#include <gtest/gtest.h>

#include <fstream>

#include "app/workspace.hpp"
#include "common/text_file.hpp"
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
    ws->ShowFirstTime();
    return ws;
  }
};

TEST_F(StartupTest, FirstRunMakesTheEightFoldersAndSetsTheConversionFlag) {
  fs::create_directories(home);
  auto ws = Start();
  for (const char* folder :
       {"data", "companies", "cat", "sites", "sites/updates", "files", "reports", "images"})
    EXPECT_TRUE(fs::is_directory(home / folder)) << folder;
  EXPECT_TRUE(ws->Profiles().CompanyList().empty());
  EXPECT_TRUE(ws->Profiles().AppList().empty());
  EXPECT_TRUE(UserStore(store).Convert210());
  EXPECT_FALSE(ws->Flags().CompanyChanged || ws->Flags().AppChanged || ws->Flags().EngineChanged);
}

TEST_F(StartupTest, FirstRunSwitchingToSitesAsksForTheCompany) {
  fs::create_directories(home);
  auto ws = Start();
  prompter.names.push_back(std::nullopt);  // the user cancels the New Company dialog
  const TabChangeOutcome outcome = ws->EnterTab(MainTab::Sites);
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
  const TabChangeOutcome outcome = ws->EnterTab(MainTab::Sites);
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
  EXPECT_EQ(ws->Profiles().AppList(), (std::vector<std::string>{"Alpha", "Beta", "Gamma"}));

  // Never again: a list that turns up later stays where it is.
  WriteBytes(home / "data" / "Acme Apps.dat", "Delta\r\n");
  ws.reset();
  auto again = Start();
  EXPECT_TRUE(fs::exists(home / "data" / "Acme Apps.dat"));
  EXPECT_EQ(again->Profiles().AppList(), (std::vector<std::string>{"Alpha", "Beta", "Gamma"}));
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
  EXPECT_EQ(ws->Profiles().App().NAME, "My App");
  EXPECT_EQ(ws->Profiles().AppIndex(), 1);
  EXPECT_FALSE(ws->Flags().AppChanged);
}

TEST_F(StartupTest, ADeletedLastApplicationSelectsTheFirst) {
  WriteBytes(home / "data" / "Applications.dat", "First\r\nSecond\r\n");
  WriteBytes(home / "settings.dat", "[SETTINGS]\r\nLastAppLoaded=Gone\r\n");
  auto ws = Start();
  EXPECT_EQ(ws->Profiles().App().NAME, "First");
}

TEST_F(StartupTest, AHomeThatCannotBeMadeFailsTheStartAndSaysWhy) {
  WriteBytes(home, "a file where the data home should be");
  Workspace ws(home, UserStore(store), prompter, clock);
  EXPECT_FALSE(ws.LoadStartupData());
  EXPECT_EQ(ws.StartupProblem(),
            "The folder " + home.string() + " cannot be made: Not a directory");
}

TEST_F(StartupTest, AMissingHomeIsMade) {
  const fs::path deeper = home / "not" / "yet";
  Workspace ws(deeper, UserStore(store), prompter, clock);
  EXPECT_TRUE(ws.LoadStartupData());
  EXPECT_TRUE(fs::is_directory(deeper / "companies"));
  EXPECT_TRUE(prompter.log.empty());
}

TEST_F(StartupTest, AFolderThatCannotBeMadeIsNamed) {
  fs::create_directories(home);
  WriteBytes(home / "sites", "a file where a folder should be");
  Workspace ws(home, UserStore(store), prompter, clock);
  EXPECT_FALSE(ws.LoadStartupData());
  EXPECT_EQ(ws.StartupProblem(),
            "The folder " + (home / "sites").string() + " cannot be made: Not a directory");
}

TEST_F(StartupTest, AnUnreadableDataFileIsToldAndTheStartGoesOn) {
  WriteBytes(home / "data" / "Applications.dat", "Tool\r\n");
  // A data file too large to be one: the company list.
  fs::create_directories(home / "companies");
  { std::ofstream big(home / "companies" / "companies.dat"); }
  fs::resize_file(home / "companies" / "companies.dat", kMaxDataFileBytes + 1);
  auto ws = Start();
  EXPECT_TRUE(ws->Profiles().CompanyList().empty());
  EXPECT_EQ(ws->Profiles().AppList(), (std::vector<std::string>{"Tool"}));
  ASSERT_FALSE(prompter.log.empty());
  EXPECT_NE(prompter.log[0].find("companies.dat"), std::string::npos) << prompter.log[0];
}

TEST_F(StartupTest, AStoreThatCannotBeWrittenIsToldOnceAndTheStartGoesOn) {
  WriteBytes(store, "a file where the per-user folder should be");
  WriteBytes(home / "data" / "Applications.dat", "Tool\r\n");
  auto ws = Start();
  EXPECT_EQ(ws->Profiles().AppList(), (std::vector<std::string>{"Tool"}));
  ASSERT_EQ(prompter.log.size(), 1u);
  EXPECT_EQ(prompter.log[0].rfind("info: The per-user settings folder ", 0), 0u) << prompter.log[0];
}

}  // namespace
}  // namespace tavrisk
