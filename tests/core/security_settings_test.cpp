/*
 * Checks how SettingsFile stores and reads the security keys: HTTPS posts, STARTTLS for mail, the
 * mail login and a private CA file. The tests work on a settings.dat in a temporary folder, filled
 * by SaveDialogKeys or with bytes written directly, and then compare the raw text or what
 * LoadSettings returns. The vault puts a visible prefix on a password in place of encryption, so
 * the expected bytes show which values went through it.
 */
#include <gtest/gtest.h>

#include "common/password_vault.hpp"
#include "common/settings.hpp"
#include "support/temp_dir.hpp"

namespace tavrisk {
namespace {

namespace fs = std::filesystem;
using testing::ReadBytes;
using testing::TempDir;
using testing::WriteBytes;

class MarkingVault final : public PasswordVault {
 public:
  std::string Protect(const std::string& password) override { return "sealed:" + password; }
  std::string Reveal(const std::string& stored) override {
    // Seven is the length of "sealed:". Text without the prefix comes back unchanged, so
    // "sealed:old" gives "old" and "clear" stays "clear".
    return stored.rfind("sealed:", 0) == 0 ? stored.substr(7) : stored;
  }
};

// PROXYPASSWORD is written even when empty and still goes through Protect, hence the bare
// "sealed:".
constexpr const char* kTwelveDefaults =
    "[SETTINGS]\r\nSMTP=\r\nEMAIL=\r\nNAME=\r\nPROXY=\r\nPROXYUSERNAME=\r\nPROXYPASSWORD=sealed:"
    "\r\n"
    "PORT=80\r\nFTPRetries=3\r\nHTTPTimeOut=60\r\nShowHints=1\r\nResetToNoPost=1\r\n"
    "FTPPassiveMode=0\r\n";

class SecuritySettingsTest : public ::testing::Test {
 protected:
  TempDir temp;
  // Members are built in the order they are declared: path needs temp, and file needs path and the
  // vault.
  fs::path path = temp.path() / "settings.dat";
  MarkingVault vault;
  SettingsFile file{path, &vault};
};

TEST_F(SecuritySettingsTest, OffByDefault) {
  const Settings s = file.LoadSettings();
  EXPECT_FALSE(s.HTTPSPosts);
  EXPECT_FALSE(s.SMTPStartTLS);
  EXPECT_EQ(s.SMTPUserName, "");
  EXPECT_EQ(s.SMTPPassword, "");
  EXPECT_EQ(s.CAFile, "");
}

TEST_F(SecuritySettingsTest, UnsetKeysAreNotWritten) {
  file.SaveDialogKeys(Settings{});
  EXPECT_EQ(ReadBytes(path), kTwelveDefaults);
}

TEST_F(SecuritySettingsTest, SetKeysFollowTheTwelveWithTheMailPasswordSealed) {
  Settings s;
  s.HTTPSPosts = true;
  s.SMTPStartTLS = true;
  s.SMTPUserName = "ann";
  s.SMTPPassword = "mail secret";
  s.CAFile = "/etc/private-ca.pem";
  file.SaveDialogKeys(s);
  EXPECT_EQ(ReadBytes(path),
            std::string(kTwelveDefaults) +
                "HTTPSPosts=1\r\nSMTPStartTLS=1\r\nSMTPUserName=ann\r\n"
                "SMTPPassword=sealed:mail secret\r\nCAFile=/etc/private-ca.pem\r\n");
  const Settings back = file.LoadSettings();
  EXPECT_TRUE(back.HTTPSPosts);
  EXPECT_TRUE(back.SMTPStartTLS);
  EXPECT_EQ(back.SMTPUserName, "ann");
  EXPECT_EQ(back.SMTPPassword, "mail secret");
  EXPECT_EQ(back.CAFile, "/etc/private-ca.pem");
}

TEST_F(SecuritySettingsTest, TurningOffAgainIsWritten) {
  Settings s;
  s.HTTPSPosts = true;
  s.SMTPPassword = "pw";
  file.SaveDialogKeys(s);
  s.HTTPSPosts = false;
  s.SMTPPassword.clear();
  // The file already holds both keys here, so merely skipping unset keys would leave the old
  // values in place.
  file.SaveDialogKeys(s);
  const Settings back = file.LoadSettings();
  EXPECT_FALSE(back.HTTPSPosts);
  EXPECT_EQ(back.SMTPPassword, "");
  EXPECT_EQ(ReadBytes(path).find("pw"), std::string::npos);
}

TEST_F(SecuritySettingsTest, WithoutAVaultTheMailPasswordIsNeitherWrittenNorRead) {
  WriteBytes(path, "[SETTINGS]\r\nSMTPPassword=sealed:old\r\n");
  SettingsFile plain{path, nullptr};
  // Without a vault, not even the stored text is handed out as the password.
  EXPECT_EQ(plain.LoadSettings().SMTPPassword, "");
  Settings s;
  s.SMTPPassword = "new secret";
  plain.SaveDialogKeys(s);
  EXPECT_EQ(ReadBytes(path).find("new secret"), std::string::npos);
}

TEST_F(SecuritySettingsTest, AClearMailPasswordIsReadAndSealedAtTheNextSave) {
  WriteBytes(path, "[SETTINGS]\r\nSMTPPassword=clear\r\n");
  const Settings s = file.LoadSettings();
  EXPECT_EQ(s.SMTPPassword, "clear");
  file.SaveDialogKeys(s);
  EXPECT_NE(ReadBytes(path).find("SMTPPassword=sealed:clear\r\n"), std::string::npos);
}

}  // namespace
}  // namespace tavrisk
