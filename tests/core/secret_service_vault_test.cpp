// The settings' passwords in the desktop's keyring, against a real GNOME Keyring: CTest runs
// these under dbus-run-session with the daemon unlocked ("keyring.secret_service_vault");
// elsewhere they are skipped.

#include "common/secret_service_vault.hpp"

#include <gtest/gtest.h>

#include <filesystem>

#include "common/settings.hpp"
#include "common/site_accounts.hpp"
#include "common/sodium_password_vault.hpp"
#include "common/user_password_vault.hpp"
#include "support/temp_dir.hpp"

namespace tavrisk {
namespace {

using testing::ReadBytes;
using testing::TempDir;
using testing::WriteBytes;

class SecretServiceVaultTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!SecretServiceVault::Available()) GTEST_SKIP() << "no Secret Service on a session bus";
  }
  TempDir dir;
  SodiumPasswordVault sealed{dir.path() / "key"};
};

TEST_F(SecretServiceVaultTest, TheKeyringKeepsEachHomesPasswordsUnderTheirKeys) {
  SecretServiceVault home(dir.path() / "home", sealed);
  EXPECT_EQ(home.ProtectFor("SMTPPassword", "s3cret mail"), "{keyring}");
  EXPECT_EQ(home.ProtectFor("PROXYPASSWORD", "pr0xy"), "{keyring}");
  EXPECT_EQ(SecretServiceVault(dir.path() / "home", sealed).RevealFor("SMTPPassword", "{keyring}"),
            "s3cret mail");
  EXPECT_EQ(home.RevealFor("PROXYPASSWORD", "{keyring}"), "pr0xy");
  // Another data home has passwords of its own.
  EXPECT_EQ(SecretServiceVault(dir.path() / "other", sealed).RevealFor("SMTPPassword", "{keyring}"),
            "");
  // A password saved anew replaces the kept one; an empty one takes it out.
  EXPECT_EQ(home.ProtectFor("SMTPPassword", "changed"), "{keyring}");
  EXPECT_EQ(home.RevealFor("SMTPPassword", "{keyring}"), "changed");
  EXPECT_EQ(home.ProtectFor("SMTPPassword", ""), "");
  EXPECT_EQ(home.RevealFor("SMTPPassword", "{keyring}"), "");
}

TEST_F(SecretServiceVaultTest, ASealedPasswordMovesIntoTheKeyringAndTheFileKeepsOnlyTheMark) {
  const auto settingsFile = dir.path() / "home" / "settings.dat";
  WriteBytes(settingsFile, "[SETTINGS]\r\nSMTP=mail.test\r\nSMTPUserName=me\r\nSMTPPassword=" +
                               sealed.Protect("old sealed") + "\r\n");
  SecretServiceVault vault(dir.path() / "home", sealed);
  const SettingsFile file(settingsFile, &vault);
  Settings settings = file.LoadSettings();
  EXPECT_EQ(settings.SMTPPassword, "old sealed");
  // Read once, the keyring has it; the next save writes the mark, not the sealed text.
  EXPECT_EQ(vault.RevealFor("SMTPPassword", "{keyring}"), "old sealed");
  file.SaveDialogKeys(settings);
  const std::string bytes = ReadBytes(settingsFile);
  EXPECT_NE(bytes.find("SMTPPassword={keyring}\r\n"), std::string::npos) << bytes;
  EXPECT_EQ(bytes.find("old sealed"), std::string::npos);
  EXPECT_EQ(bytes.find(kProtectedPrefix), std::string::npos);
  EXPECT_EQ(file.LoadSettings().SMTPPassword, "old sealed");
}

// Where no keyring answers (the command line without a desktop session), a password the
// keyring keeps is unreadable: the mark is never sent as if it were the password.
TEST(UserPasswordVault, AKeyringPasswordWhereNoKeyringAnswersIsUnreadable) {
  if (SecretServiceVault::Available()) GTEST_SKIP() << "a Secret Service answers here";
  TempDir dir;
  UserPasswordVault vault(dir.path() / "key", dir.path() / "home");
  EXPECT_FALSE(vault.InKeyring());
  EXPECT_EQ(vault.RevealFor("SMTPPassword", "{keyring}"), "");
  EXPECT_NE(vault.TakeNotice().find("keyring"), std::string::npos);
  // What it saves is sealed with the user's key.
  const std::string stored = vault.ProtectFor("SMTPPassword", "s3cret");
  EXPECT_EQ(stored.rfind(kProtectedPrefix, 0), 0u) << stored;
  EXPECT_EQ(vault.RevealFor("SMTPPassword", stored), "s3cret");
}

TEST_F(SecretServiceVaultTest, WhereTheKeyringAnswersTheUsersVaultKeepsThePasswordsThere) {
  UserPasswordVault vault(dir.path() / "key2", dir.path() / "home");
  ASSERT_TRUE(vault.InKeyring());
  EXPECT_EQ(vault.ProtectFor("PROXYPASSWORD", "pr0xy"), "{keyring}");
  EXPECT_EQ(vault.RevealFor("PROXYPASSWORD", "{keyring}"), "pr0xy");
}

// A site account's password goes where the proxy password goes: with a keyring, into the
// keyring, and the accounts file holds only the mark; removing the account takes it out there.
TEST_F(SecretServiceVaultTest, ASiteAccountsPasswordIsKeptInTheKeyring) {
  const auto home = dir.path() / "home";
  std::filesystem::create_directories(home);
  SecretServiceVault vault(home, sealed);
  SiteAccounts accounts(home / kAccountsFileName, &vault);
  accounts.Set("Alpha", "publisher", "site pa55");
  const std::string bytes = ReadBytes(home / kAccountsFileName);
  EXPECT_EQ(bytes.find("site pa55"), std::string::npos) << bytes;
  EXPECT_NE(bytes.find("{keyring}"), std::string::npos) << bytes;
  // Read by a run through a vault of its own.
  SecretServiceVault later(home, sealed);
  const SiteLogins logins = SiteAccounts(home / kAccountsFileName, &later).ForRun();
  ASSERT_NE(logins.Find("alpha"), nullptr);
  EXPECT_EQ(logins.Find("alpha")->user, "publisher");
  EXPECT_EQ(logins.Find("alpha")->password, "site pa55");
  EXPECT_TRUE(accounts.Remove("Alpha"));
  EXPECT_EQ(later.RevealFor("SITEPASSWORD:Alpha", "{keyring}"), "");
}

}  // namespace
}  // namespace tavrisk
