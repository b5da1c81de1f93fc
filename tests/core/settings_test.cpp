/*
 * Checks how SettingsFile turns settings.dat into a Settings and back: defaults, the keys and
 * their order, and the ranges of numbers. Most tests write the file's bytes themselves and look at
 * LoadSettings, or save a Settings and compare the bytes. Two ways of saving are covered:
 * SaveDialogKeys for what the dialog's Ok writes, and SaveUseGridLines for the one switch stored
 * by itself. Both change a file in place and leave its other keys alone.
 */
#include "common/settings.hpp"

#include <gtest/gtest.h>

#include "common/password_vault.hpp"
#include "support/temp_dir.hpp"

namespace tavrisk {
namespace {

namespace fs = std::filesystem;
using testing::ReadBytes;
using testing::TempDir;
using testing::WriteBytes;

// Marks what it protects, so the tests see where the vault was used.
class MarkingVault final : public PasswordVault {
 public:
  std::string Protect(const std::string& password) override { return "sealed:" + password; }
  std::string Reveal(const std::string& stored) override {
    // Cuts off the seven characters of "sealed:"; a value without the mark is returned as it
    // stands.
    return stored.rfind("sealed:", 0) == 0 ? stored.substr(7) : stored;
  }
};

class SettingsTest : public ::testing::Test {
 protected:
  TempDir temp;
  // Keep this order: path is made from temp, and file is made from path and the address of the
  // vault.
  fs::path path = temp.path() / "settings.dat";
  MarkingVault vault;
  SettingsFile file{path, &vault};
};

TEST_F(SettingsTest, FirstStartWithoutFileGivesDefaults) {
  const Settings s = file.LoadSettings();
  EXPECT_EQ(s.LastAppLoaded, "");
  EXPECT_EQ(s.SMTP, "");
  EXPECT_EQ(s.EMAIL, "");
  EXPECT_EQ(s.NAME, "");
  EXPECT_EQ(s.PROXY, "");
  EXPECT_EQ(s.PROXYUSERNAME, "");
  EXPECT_EQ(s.PROXYPASSWORD, "");
  // The port is held as text, unlike the retries and the time-out, which are numbers.
  EXPECT_EQ(s.PORT, "80");
  EXPECT_EQ(s.FTPRetries, 3);
  EXPECT_EQ(s.HTTPTimeOut, 60);
  EXPECT_FALSE(s.UseGridLines);
  EXPECT_TRUE(s.ShowHints);
  EXPECT_TRUE(s.ResetToNoPost);
  EXPECT_FALSE(s.FTPPassiveMode);
  EXPECT_FALSE(fs::exists(path)) << "loading writes nothing";
}

TEST_F(SettingsTest, FileValuesAreRead) {
  WriteBytes(path,
             "[SETTINGS]\r\nLastAppLoaded=Demo App\r\nSMTP=mail.example.com\r\n"
             "EMAIL=ann@example.com\r\nNAME=Ann Author\r\nPROXY=proxy.example.com\r\n"
             "PROXYUSERNAME=ann\r\nPROXYPASSWORD=sealed:pw\r\nPORT=8080\r\nFTPRetries=7\r\n"
             "HTTPTimeOut=25\r\nUseGridLines=1\r\nShowHints=0\r\nResetToNoPost=0\r\n"
             "FTPPassiveMode=2\r\n");
  const Settings s = file.LoadSettings();
  EXPECT_EQ(s.LastAppLoaded, "Demo App");
  EXPECT_EQ(s.SMTP, "mail.example.com");
  EXPECT_EQ(s.EMAIL, "ann@example.com");
  EXPECT_EQ(s.NAME, "Ann Author");
  EXPECT_EQ(s.PROXY, "proxy.example.com");
  EXPECT_EQ(s.PROXYUSERNAME, "ann");
  // The file holds "sealed:pw", so getting "pw" shows that the value went through Reveal.
  EXPECT_EQ(s.PROXYPASSWORD, "pw");
  EXPECT_EQ(s.PORT, "8080");
  EXPECT_EQ(s.FTPRetries, 7);
  EXPECT_EQ(s.HTTPTimeOut, 25);
  EXPECT_TRUE(s.UseGridLines);
  EXPECT_FALSE(s.ShowHints);
  EXPECT_FALSE(s.ResetToNoPost);
  EXPECT_TRUE(s.FTPPassiveMode) << "any non-zero number is on";
}

// Compares the whole file, so a missing key, an extra one or a changed order fails. LastAppLoaded
// and UseGridLines are set to values other than their defaults, so they would show up if Ok wrote
// them.
TEST_F(SettingsTest, OkWritesTheTwelveDialogKeysInDialogOrder) {
  Settings s;
  s.LastAppLoaded = "not written by Ok";
  s.UseGridLines = true;  // not a dialog key either
  s.SMTP = "mail.example.com";
  s.EMAIL = "ann@example.com";
  s.NAME = "Ann Author";
  s.PROXY = "proxy.example.com";
  s.PROXYUSERNAME = "ann";
  s.PROXYPASSWORD = "pw";
  s.PORT = "8080";
  s.FTPRetries = 5;
  s.HTTPTimeOut = 25;
  s.ShowHints = false;
  s.ResetToNoPost = true;
  s.FTPPassiveMode = true;
  file.SaveDialogKeys(s);

  EXPECT_EQ(ReadBytes(path),
            "[SETTINGS]\r\n"
            "SMTP=mail.example.com\r\n"
            "EMAIL=ann@example.com\r\n"
            "NAME=Ann Author\r\n"
            "PROXY=proxy.example.com\r\n"
            "PROXYUSERNAME=ann\r\n"
            "PROXYPASSWORD=sealed:pw\r\n"
            "PORT=8080\r\n"
            "FTPRetries=5\r\n"
            "HTTPTimeOut=25\r\n"
            "ShowHints=0\r\n"
            "ResetToNoPost=1\r\n"
            "FTPPassiveMode=1\r\n");
  EXPECT_EQ(file.LoadSettings().HTTPTimeOut, 25);
}

// Saving has to merge into the file that is there. Writing it anew from the dialog's keys would
// lose the last application and the grid lines switch.
TEST_F(SettingsTest, OkKeepsKeysItDoesNotWrite) {
  WriteBytes(path, "[SETTINGS]\r\nLastAppLoaded=Demo\r\nUseGridLines=1\r\nSMTP=old\r\n");
  Settings s = file.LoadSettings();
  s.SMTP = "new";
  file.SaveDialogKeys(s);
  const Settings after = file.LoadSettings();
  EXPECT_EQ(after.LastAppLoaded, "Demo");
  EXPECT_TRUE(after.UseGridLines);
  EXPECT_EQ(after.SMTP, "new");
}

// Numbers out of the dialog's ranges, or not numbers at all, read as the nearest bound or
// the default.
TEST_F(SettingsTest, RetriesAndTimeOutAreClampedToTheDialogsRanges) {
  // Retries run from 0 to 50 and the time-out from 10 to 60 seconds. So "-1" becomes 0 and "51"
  // becomes 50, while "9" becomes 10 and "3600" becomes 60. "x" and the empty text are not numbers
  // and give the defaults, 3 and 60, rather than a bound.
  const struct {
    const char* retries;
    const char* timeOut;
    int expectedRetries;
    int expectedTimeOut;
  } cases[] = {
      {"-1", "9", 0, 10},   {"0", "10", 0, 10}, {"50", "60", 50, 60},
      {"51", "61", 50, 60}, {"x", "", 3, 60},   {"7", "3600", 7, 60},
  };
  for (const auto& c : cases) {
    // Each pass replaces the whole file, so no case sees the values of the one before.
    WriteBytes(path, std::string("[SETTINGS]\r\nFTPRetries=") + c.retries +
                         "\r\nHTTPTimeOut=" + c.timeOut + "\r\n");
    const Settings s = file.LoadSettings();
    EXPECT_EQ(s.FTPRetries, c.expectedRetries) << c.retries;
    EXPECT_EQ(s.HTTPTimeOut, c.expectedTimeOut) << c.timeOut;
  }
}

// Sites at once: 1 to 16, 1 when missing or not a number; written only once it is not 1 or
// the file holds it.
TEST_F(SettingsTest, SitesAtOnceAreClampedAndWrittenOnlyOnceSet) {
  // "0" is raised to 1 and "17" lowered to 16. The empty text and "x" also give 1, but as the
  // default.
  const struct {
    const char* stored;
    int expected;
  } cases[] = {{"", 1}, {"x", 1}, {"0", 1}, {"1", 1}, {"8", 8}, {"16", 16}, {"17", 16}};
  for (const auto& c : cases) {
    WriteBytes(path, std::string("[SETTINGS]\r\nSimultaneousSites=") + c.stored + "\r\n");
    EXPECT_EQ(file.LoadSettings().SimultaneousSites, c.expected) << c.stored;
  }
  // A file without the key, saved with the default of 1, must stay without it; only the change to
  // 8 below adds the line.
  WriteBytes(path, "[SETTINGS]\r\nSMTP=mail.example.com\r\n");
  Settings s = file.LoadSettings();
  file.SaveDialogKeys(s);
  EXPECT_EQ(ReadBytes(path).find("SimultaneousSites"), std::string::npos);
  s.SimultaneousSites = 8;
  file.SaveDialogKeys(s);
  EXPECT_NE(ReadBytes(path).find("SimultaneousSites=8\r\n"), std::string::npos);
  EXPECT_EQ(file.LoadSettings().SimultaneousSites, 8);
}

// The longest transfer: 60 s to a day, a quarter of an hour when missing.
TEST_F(SettingsTest, TheTransferTimeLimitIsClampedToItsRange) {
  // The default of 900 lies well inside the range, so the cases tell it apart from a bound: "59"
  // is raised to 60 and "86401" lowered to 86400, but "x" gives 900.
  const struct {
    const char* stored;
    int expected;
  } cases[] = {{"", 900}, {"x", 900}, {"59", 60}, {"3600", 3600}, {"86401", 86400}};
  for (const auto& c : cases) {
    WriteBytes(path, std::string("[SETTINGS]\r\nTransferTimeLimit=") + c.stored + "\r\n");
    EXPECT_EQ(file.LoadSettings().TransferTimeLimit, c.expected) << c.stored;
  }
}

TEST_F(SettingsTest, GridLinesSwitchIsWrittenAtOnce) {
  WriteBytes(path, "[SETTINGS]\r\nSMTP=mail.example.com\r\n");
  file.SaveUseGridLines(true);
  // Only the one key is added, after what was there; none of the dialog's defaults come with it.
  EXPECT_EQ(ReadBytes(path), "[SETTINGS]\r\nSMTP=mail.example.com\r\nUseGridLines=1\r\n");
  EXPECT_TRUE(file.LoadSettings().UseGridLines);
  file.SaveUseGridLines(false);
  // Checked by reading back, so the test does not depend on how the switched-off state is stored.
  EXPECT_FALSE(file.LoadSettings().UseGridLines);
}

}  // namespace
}  // namespace tavrisk
