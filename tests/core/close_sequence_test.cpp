/*
 * Runs the questions a Workspace asks on closing against a real temporary home and a prompter with
 * scripted answers. The fixture writes a home with one company, one application and one site and
 * loads it, so a test only makes changes, sets the answers and calls ConfirmClose. The result says
 * whether the program may close, the prompter's log shows which questions came in what order, and
 * the files on disk show what was saved.
 */
#include <gtest/gtest.h>

#include "app/workspace.hpp"
#include "support/scripted_prompter.hpp"
#include "support/temp_dir.hpp"

namespace tavrisk {
namespace {

namespace fs = std::filesystem;
using testing::ReadBytes;
using testing::ScriptedPrompter;
using testing::TempDir;
using testing::WriteBytes;

class CloseSequenceTest : public ::testing::Test {
 protected:
  TempDir dir;
  // Built from dir, so dir must stay declared above it: members are initialised in the order of
  // declaration.
  fs::path home = dir.path();
  ScriptedPrompter prompter;
  FixedClock clock{DateTime{1999, 3, 7, 14, 5, 9, 7}};
  // Declared last and so destroyed first, while the prompter and the clock handed to its
  // constructor still exist.
  std::unique_ptr<Workspace> ws;

  void SetUp() override {
    WriteBytes(home / "companies" / "companies.dat", "Acme\r\n");
    WriteBytes(home / "companies" / "Acme.dat", "[COMPANY]\r\nCONAME=Acme\r\n");
    WriteBytes(home / "data" / "Applications.dat", "Tool\r\n");
    WriteBytes(home / "data" / "Tool.dat", "[COMPANY]\r\nCONAME=Acme\r\n");
    WriteBytes(home / "sites" / "Sites.dat", "Alpha\r\n");
    WriteBytes(home / "sites" / "Alpha.ini", "[SETTINGS]\r\n");
    ws = std::make_unique<Workspace>(home, UserStore(home / "store"), prompter, clock);
    // A fatal failure in SetUp skips the test body, so no test runs on a half-loaded workspace.
    ASSERT_TRUE(ws->LoadStartupData());
    ws->ShowFirstTime();
  }
};

TEST_F(CloseSequenceTest, NothingChangedAsksNothingAndWritesTheLastApplication) {
  EXPECT_TRUE(ws->ConfirmClose());
  EXPECT_TRUE(prompter.log.empty());
  EXPECT_EQ(ReadBytes(home / "settings.dat"), "[SETTINGS]\r\nLastAppLoaded=Tool\r\n");
}

TEST_F(CloseSequenceTest, AsksInOrderAndCancelStopsAtOnce) {
  ws->Profiles().SetCompanyField(&CompanyInfo::CONTACT, "Jane");
  ws->Profiles().SetAppField(&AppInfo::VERSION, "2.0");
  prompter.answers = {Answer::Cancel};
  EXPECT_FALSE(ws->ConfirmClose());
  EXPECT_EQ(prompter.log, (std::vector<std::string>{
                              "beep", "ask3: Would you like to save Changed Company Info?"}));
  EXPECT_EQ(ReadBytes(home / "companies" / "Acme.dat"), "[COMPANY]\r\nCONAME=Acme\r\n");
  // ReadBytes gives "<missing>" for a file that does not exist: a cancelled close does not even
  // record the last application.
  EXPECT_EQ(ReadBytes(home / "settings.dat"), "<missing>");
}

TEST_F(CloseSequenceTest, YesSavesNoSkipsAndEveryFlagIsAsked) {
  ws->Profiles().SetCompanyField(&CompanyInfo::CONTACT, "Jane");
  ws->Profiles().SetAppField(&AppInfo::VERSION, "2.0");
  ws->SiteList().SetRowSubmit(SubmitKind::Update);
  ws->Builder().SelectSite(0);
  ws->Builder().SetText(&SiteEngine::SITES_WEB_URL, "http://alpha.example/");
  // Used up in the order of the questions: Yes for the company, then No for the application, its
  // site list and the engine info.
  prompter.answers = {Answer::Yes, Answer::No, Answer::No, Answer::No};
  EXPECT_TRUE(ws->ConfirmClose());
  EXPECT_EQ(prompter.log,
            (std::vector<std::string>{"beep", "ask3: Would you like to save Changed Company Info?",
                                      "beep", "ask3: Would you like to save Tool?", "beep",
                                      "ask3: Would you like to save the site list of Tool?", "beep",
                                      "ask3: Would you like to save Added/Changed Engine Info?"}));
  EXPECT_NE(ReadBytes(home / "companies" / "Acme.dat").find("CONTACT=Jane\r\n"), std::string::npos);
  EXPECT_EQ(ReadBytes(home / "data" / "Tool.dat").find("VERSION=2.0"), std::string::npos);
  EXPECT_EQ(ReadBytes(home / "settings.dat"), "[SETTINGS]\r\nLastAppLoaded=Tool\r\n");
}

TEST_F(CloseSequenceTest, ASaveThatFailsKeepsTheProgramOpen) {
  ws->Profiles().SetCompanyField(&CompanyInfo::CONTACT, "Jane");
  fs::remove_all(home / "companies");
  // A plain file in the folder's place makes writing Acme.dat fail even for root, whom permission
  // bits would not stop.
  WriteBytes(home / "companies", "not a folder");
  prompter.answers = {Answer::Yes};
  EXPECT_FALSE(ws->ConfirmClose());
  // The beep, the question and the error; the fatal check guards the index below.
  ASSERT_EQ(prompter.log.size(), 3u);
  EXPECT_EQ(prompter.log[2].rfind("error: Unable to write the file", 0), 0u) << prompter.log[2];
  EXPECT_TRUE(ws->Flags().CompanyChanged);
}

}  // namespace
}  // namespace tavrisk
