/*
 * Checks the settings dialog's side of a Workspace: reading settings.dat again on opening,
 * applying the edited values on Ok, and telling the user what went wrong. Each test calls Start to
 * bring up a workspace on a temporary home, then works through Config() and compares the values in
 * memory, the bytes of the file and the prompter's log. Passwords go through a real
 * SodiumPasswordVault whose key lies in a store folder beside the home.
 */
#include <gtest/gtest.h>

#include "app/workspace.hpp"
#include "common/sodium_password_vault.hpp"
#include "support/scripted_prompter.hpp"
#include "support/temp_dir.hpp"

namespace tavrisk {
namespace {

namespace fs = std::filesystem;
using testing::ReadBytes;
using testing::ScriptedPrompter;
using testing::TempDir;
using testing::WriteBytes;

class SettingsDialogTest : public ::testing::Test {
 protected:
  TempDir dir;
  fs::path home = dir.path() / "home";
  ScriptedPrompter prompter;
  FixedClock clock{DateTime{1999, 3, 7, 14, 5, 9, 7}};
  SodiumPasswordVault vault{dir.path() / "store" / "Tavrisk.key"};
  std::unique_ptr<Workspace> ws;

  // Runs the same startup steps for each test. It can be called again after ws.reset() to act as a
  // second program start on the same home.
  void Start() {
    ws =
        std::make_unique<Workspace>(home, UserStore(dir.path() / "store"), prompter, clock, &vault);
    ASSERT_TRUE(ws->LoadStartupData());
    ws->ShowFirstTime();
  }
};

TEST_F(SettingsDialogTest, OpeningReadsTheFileAgainAndOkWritesTheTwelveKeys) {
  fs::create_directories(home);
  Start();
  // Written after Start, so these values can only arrive through ReloadDialogKeys.
  WriteBytes(home / "settings.dat", "[SETTINGS]\r\nSMTP=mail.example\r\nHTTPTimeOut=30\r\n");
  ws->Config().ReloadDialogKeys();
  EXPECT_EQ(ws->Config().Values().SMTP, "mail.example");
  EXPECT_EQ(ws->Config().Values().HTTPTimeOut, 30);

  Settings edited = ws->Config().Values();
  edited.HTTPTimeOut = 25;
  edited.PROXYPASSWORD = "s3cret";
  edited.UseGridLines = true;  // not the dialog's: must not be written by Ok
  ASSERT_TRUE(ws->Config().ApplyDialog(edited));
  EXPECT_EQ(ws->Config().Values().HTTPTimeOut, 25);
  // The values in memory must not take over the grid lines switch either, or they would differ
  // from the file.
  EXPECT_FALSE(ws->Config().Values().UseGridLines);
  const std::string file = ReadBytes(home / "settings.dat");
  EXPECT_NE(file.find("HTTPTimeOut=25\r\n"), std::string::npos);
  EXPECT_EQ(file.find("s3cret"), std::string::npos);
  EXPECT_EQ(file.find("UseGridLines"), std::string::npos);
  EXPECT_NE(file.find("PROXYPASSWORD={secretbox}"), std::string::npos);

  ws->Config().ReloadDialogKeys();
  EXPECT_EQ(ws->Config().Values().PROXYPASSWORD, "s3cret");
}

TEST_F(SettingsDialogTest, PastedLineBreaksInTheDialogsTextsBecomeBlanks) {
  fs::create_directories(home);
  Start();
  Settings edited = ws->Config().Values();
  // Kept as it is, the line break would start a second line in the file and set EMAIL. CR and LF
  // together become one blank.
  edited.SMTP = "mail.example\r\nEMAIL=x@example";
  ASSERT_TRUE(ws->Config().ApplyDialog(edited));
  EXPECT_EQ(ws->Config().Values().SMTP, "mail.example EMAIL=x@example");
  EXPECT_NE(ReadBytes(home / "settings.dat").find("SMTP=mail.example EMAIL=x@example\r\n"),
            std::string::npos);
  EXPECT_EQ(ws->Config().Values().EMAIL, "");
}

TEST_F(SettingsDialogTest, AFailedSaveChangesNothingAndSaysWhy) {
  fs::create_directories(home);
  Start();
  fs::create_directories(home / "settings.dat");  // a folder where the file should be
  Settings edited = ws->Config().Values();
  edited.SMTP = "other";
  EXPECT_FALSE(ws->Config().ApplyDialog(edited));
  // The edit reaches the values in memory only if the file could be written.
  EXPECT_EQ(ws->Config().Values().SMTP, "");
  ASSERT_FALSE(prompter.log.empty());
  EXPECT_EQ(prompter.log.back().rfind("error: ", 0), 0u);
}

TEST_F(SettingsDialogTest, AnUnreadablePasswordIsToldOnce) {
  WriteBytes(home / "settings.dat",
             "[SETTINGS]\r\nPROXYPASSWORD={secretbox}"
             "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA\r\n");
  Start();
  EXPECT_EQ(ws->Config().Values().PROXYPASSWORD, "");
  // Meets the same unreadable password a second time; the count below covers both startup and this
  // reload.
  ws->Config().ReloadDialogKeys();
  EXPECT_EQ(std::count_if(prompter.log.begin(), prompter.log.end(),
                          [](const std::string& line) { return line.rfind("info: ", 0) == 0; }),
            1);
}

TEST_F(SettingsDialogTest, GridLinesAreWrittenAtOnce) {
  fs::create_directories(home);
  Start();
  ws->Config().SetUseGridLines(true);
  EXPECT_EQ(ReadBytes(home / "settings.dat"), "[SETTINGS]\r\nUseGridLines=1\r\n");
  // Drops the first workspace before Start builds the next, so the switch must come from the file.
  ws.reset();
  Start();
  EXPECT_TRUE(ws->Config().Values().UseGridLines);
}

}  // namespace
}  // namespace tavrisk
