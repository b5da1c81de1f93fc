/*
 * Tests how the proxy password is sealed with a key file before it goes into the settings file,
 * and opened again on loading. Protect makes the key when it is first needed, while Reveal only
 * reads it; SettingsFile is given a pointer to the vault and goes through it on saving and
 * loading. The two fail differently: Reveal gives an empty password and leaves one notice for the
 * user, Protect throws so that nothing is written. A key file that is readable by others, damaged
 * or not a regular file is refused and left as it is.
 */
#include "common/sodium_password_vault.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <optional>

#include "common/settings.hpp"
#include "support/temp_dir.hpp"

namespace tavrisk {
namespace {

namespace fs = std::filesystem;
using testing::ReadBytes;
using testing::TempDir;
using testing::WriteBytes;

// Gives the permission bits without the file type. The struct starts zeroed, so a failed stat is
// recorded and the result is 0, which matches no mode expected here.
unsigned Mode(const fs::path& path) {
  struct stat info {};
  EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
  return info.st_mode & 07777;
}

class PasswordVaultTest : public ::testing::Test {
 protected:
  TempDir temp;
  // The folders above the key do not exist yet; making them, closed to other users, is part of
  // what is tested.
  fs::path keyFile = temp.path() / "config" / "Halvenor" / "Tavrisk.key";
  fs::path settingsFile = temp.path() / "settings.dat";
};

TEST_F(PasswordVaultTest, FirstProtectMakesPrivateKeyAndFolder) {
  SodiumPasswordVault vault(keyFile);
  const std::string stored = vault.Protect("pr0xy pass");

  // rfind with position 0 can match only at the start, so this is a test for the prefix.
  EXPECT_EQ(stored.rfind("{secretbox}", 0), 0u) << stored;
  EXPECT_EQ(stored.find("pr0xy"), std::string::npos);
  EXPECT_EQ(Mode(keyFile), 0600u);
  EXPECT_EQ(Mode(keyFile.parent_path()), 0700u);
  EXPECT_EQ(fs::file_size(keyFile), 32u);
  EXPECT_EQ(vault.Reveal(stored), "pr0xy pass");
  // A fresh nonce every time: the same password never gives the same text twice.
  EXPECT_NE(vault.Protect("pr0xy pass"), stored);
  EXPECT_FALSE(vault.TakeUnreadableNotice());
}

// An empty password stays empty text in both directions, so a user without a proxy password never
// gets a key file.
TEST_F(PasswordVaultTest, EmptyPasswordNeedsNoKey) {
  SodiumPasswordVault vault(keyFile);
  EXPECT_EQ(vault.Protect(""), "");
  EXPECT_EQ(vault.Reveal(""), "");
  EXPECT_FALSE(fs::exists(keyFile));
}

TEST_F(PasswordVaultTest, PasswordWithCodePageBytesRoundTrips) {
  SodiumPasswordVault vault(keyFile);
  // Holds bytes that are not valid UTF-8 and signs that mean something in a settings file, such as
  // the equals sign, the semicolon and the brackets.
  const std::string password = "\xE9t\xE9=\xB1;#[x]";
  EXPECT_EQ(vault.Reveal(vault.Protect(password)), password);
}

TEST_F(PasswordVaultTest, PasswordIsNotInClearInSettingsFile) {
  SodiumPasswordVault vault(keyFile);
  SettingsFile file(settingsFile, &vault);
  Settings settings;
  settings.PROXY = "proxy.example.com";
  settings.PROXYPASSWORD = "Sw0rdfish!";
  file.SaveDialogKeys(settings);

  const std::string bytes = ReadBytes(settingsFile);
  EXPECT_EQ(bytes.find("Sw0rdfish"), std::string::npos) << bytes;
  // The line break in front shows that the key starts a line of its own.
  EXPECT_NE(bytes.find("\r\nPROXYPASSWORD={secretbox}"), std::string::npos) << bytes;

  // A second vault on the same key file stands for the next start of the program: nothing but the
  // files carries the password over.
  SodiumPasswordVault later(keyFile);
  EXPECT_EQ(SettingsFile(settingsFile, &later).LoadSettings().PROXYPASSWORD, "Sw0rdfish!");
}

// A value without the prefix is taken as clear text and used without a notice. The next save seals
// it and leaves the other keys of the file in place.
TEST_F(PasswordVaultTest, ClearValueFromOlderFileIsUsedThenReplaced) {
  WriteBytes(settingsFile,
             "[SETTINGS]\r\nLastAppLoaded=Demo\r\nPROXY=proxy.example.com\r\n"
             "PROXYPASSWORD=oldclear\r\n");
  SodiumPasswordVault vault(keyFile);
  SettingsFile file(settingsFile, &vault);

  Settings settings = file.LoadSettings();
  EXPECT_EQ(settings.PROXYPASSWORD, "oldclear");
  EXPECT_FALSE(vault.TakeUnreadableNotice());

  file.SaveDialogKeys(settings);
  const std::string bytes = ReadBytes(settingsFile);
  EXPECT_EQ(bytes.find("oldclear"), std::string::npos) << bytes;
  EXPECT_NE(bytes.find("LastAppLoaded=Demo\r\n"), std::string::npos) << bytes;
  EXPECT_EQ(file.LoadSettings().PROXYPASSWORD, "oldclear");
}

TEST_F(PasswordVaultTest, ValueSealedWithAnotherKeyReadsEmptyAndIsNoticedOnce) {
  const std::string stored = SodiumPasswordVault(temp.path() / "other.key").Protect("secret");
  SodiumPasswordVault vault(keyFile);
  // Without a key of its own the vault would fail for want of one, and the case of the wrong key
  // would not be reached.
  ASSERT_NE(vault.Protect("mine"), "");  // this account's own key exists

  EXPECT_EQ(vault.Reveal(stored), "");
  EXPECT_FALSE(vault.UnreadableReason().empty());
  EXPECT_TRUE(vault.TakeUnreadableNotice());
  EXPECT_FALSE(vault.TakeUnreadableNotice());
  // Reading the settings again (the dialog opens) does not tell the user a second time.
  EXPECT_EQ(vault.Reveal(stored), "");
  EXPECT_FALSE(vault.TakeUnreadableNotice());
}

TEST_F(PasswordVaultTest, UnopenableValuesReadEmpty) {
  SodiumPasswordVault vault(keyFile);
  const std::string good = vault.Protect("secret");
  std::string flipped = good;
  // Picks a letter that surely differs from the one there, so the text is changed whatever the
  // random nonce made of it.
  flipped.back() = flipped.back() == 'A' ? 'B' : 'A';
  const std::string cases[] = {
      flipped,                      // ciphertext altered
      "{secretbox}",                // nothing after the prefix
      "{secretbox}AAAA",            // too short to hold a nonce
      "{secretbox}not base64 !!!",  // not base64 at all
      good.substr(0, good.size() - 4),
  };
  for (const auto& stored : cases) EXPECT_EQ(vault.Reveal(stored), "") << stored;

  // Reveal must not make a key: a new one could not open the old value and would only hide that
  // the right key is gone.
  SodiumPasswordVault noKey(temp.path() / "missing" / "Tavrisk.key");
  EXPECT_EQ(noKey.Reveal(good), "");
  EXPECT_TRUE(noKey.TakeUnreadableNotice());
  EXPECT_FALSE(fs::exists(temp.path() / "missing")) << "reading must not create a key";
}

TEST_F(PasswordVaultTest, KeyFileOthersCanReadIsRefused) {
  const std::string stored = SodiumPasswordVault(keyFile).Protect("secret");
  const std::string keyBytes = ReadBytes(keyFile);
  WriteBytes(settingsFile,
             "[SETTINGS]\r\nSMTP=mail.example.com\r\nPROXYPASSWORD=" + stored + "\r\n");
  const std::string settingsBefore = ReadBytes(settingsFile);

  // Each mode lets the group or others read the file: 0640 and 0660 the group, 0604 others, 0644
  // both.
  for (const unsigned mode : {0640u, 0604u, 0660u, 0644u}) {
    SCOPED_TRACE(mode);
    ASSERT_EQ(::chmod(keyFile.c_str(), mode), 0);
    // A new vault for each mode, because the notice is given once per vault.
    SodiumPasswordVault vault(keyFile);
    SettingsFile file(settingsFile, &vault);

    Settings settings = file.LoadSettings();
    EXPECT_EQ(settings.PROXYPASSWORD, "");
    EXPECT_TRUE(vault.TakeUnreadableNotice());
    EXPECT_NE(vault.UnreadableReason().find("chmod 600"), std::string::npos);

    // Saving must neither fall back to the clear text nor drop the stored password.
    settings.PROXYPASSWORD = "newsecret";
    EXPECT_THROW(vault.Protect("newsecret"), PasswordVaultError);
    EXPECT_THROW(file.SaveDialogKeys(settings), PasswordVaultError);
    // The refusal must come before the settings file is touched, or the stored password would be
    // lost although the old key could still open it.
    EXPECT_EQ(ReadBytes(settingsFile), settingsBefore);
    EXPECT_EQ(ReadBytes(keyFile), keyBytes);
    EXPECT_EQ(Mode(keyFile), mode) << "the key file is left for the user to fix";
  }
}

TEST_F(PasswordVaultTest, DamagedKeyFileIsNotReplaced) {
  // Five bytes where a key has 32. The file is kept, since writing a new key over it would end any
  // chance of opening what was sealed with the old one.
  WriteBytes(keyFile, "short");
  // The mode is made right, so the length is the one reason left to refuse.
  ASSERT_EQ(::chmod(keyFile.c_str(), 0600), 0);
  SodiumPasswordVault vault(keyFile);
  EXPECT_THROW(vault.Protect("secret"), PasswordVaultError);
  EXPECT_EQ(ReadBytes(keyFile), "short");
}

TEST_F(PasswordVaultTest, KeyFileThatIsNotARegularFileIsRefusedAtOnce) {
  // Opening a pipe without a writer would wait for ever; /dev/zero is no key either.
  const std::string stored = SodiumPasswordVault(temp.path() / "other.key").Protect("secret");
  fs::create_directories(keyFile.parent_path());
  ASSERT_EQ(::mkfifo(keyFile.c_str(), 0600), 0);
  const fs::path zeroKey = temp.path() / "zero.key";
  // The link leads to a device that gives zero bytes without end. Reading 32 of them would
  // succeed, so the length read cannot tell it from a key; the kind of file must.
  fs::create_symlink("/dev/zero", zeroKey);
  for (const fs::path& key : {keyFile, zeroKey}) {
    SodiumPasswordVault vault(key);
    EXPECT_EQ(vault.Reveal(stored), "") << key;
    EXPECT_TRUE(vault.TakeUnreadableNotice());
    EXPECT_NE(vault.UnreadableReason().find("damaged"), std::string::npos);
    EXPECT_THROW(vault.Protect("secret"), PasswordVaultError);
  }
}

TEST(PasswordVaultDefaultPath, FollowsXdgConfigHome) {
  struct Case {
    std::optional<std::string> xdg;
    std::string home;
    std::string expected;
  };
  // An empty XDG_CONFIG_HOME counts as unset, and both fall back to .config under HOME.
  const Case cases[] = {
      {"/cfg", "/home/ann", "/cfg/Halvenor/Tavrisk.key"},
      {"", "/home/ann", "/home/ann/.config/Halvenor/Tavrisk.key"},
      {std::nullopt, "/home/ann", "/home/ann/.config/Halvenor/Tavrisk.key"},
  };
  const char* savedXdg = std::getenv("XDG_CONFIG_HOME");
  const char* savedHome = std::getenv("HOME");
  // Copied into a string at once, because setenv below may make the pointer from getenv invalid.
  const std::optional<std::string> xdgBefore =
      savedXdg ? std::optional<std::string>(savedXdg) : std::nullopt;
  const std::optional<std::string> homeBefore =
      savedHome ? std::optional<std::string>(savedHome) : std::nullopt;
  for (const auto& c : cases) {
    if (c.xdg)
      ::setenv("XDG_CONFIG_HOME", c.xdg->c_str(), 1);
    else
      ::unsetenv("XDG_CONFIG_HOME");
    ::setenv("HOME", c.home.c_str(), 1);
    EXPECT_EQ(DefaultKeyFile(), fs::path(c.expected));
  }
  // The environment belongs to the whole process, so later tests must find it as it was. A
  // variable that was unset is removed again, not set to empty.
  if (xdgBefore)
    ::setenv("XDG_CONFIG_HOME", xdgBefore->c_str(), 1);
  else
    ::unsetenv("XDG_CONFIG_HOME");
  if (homeBefore)
    ::setenv("HOME", homeBefore->c_str(), 1);
  else
    ::unsetenv("HOME");
}

}  // namespace
}  // namespace tavrisk
