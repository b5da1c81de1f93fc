/*
 * Exercises a store of user names and passwords for sites through a real file in a temporary
 * folder: accounts are set, listed, handed to a run and removed, and the file's own bytes are
 * searched as well. The vault is passed by address and the paths come from the folder, so the
 * fixture declares the folder first, then the vault, then the store.
 */
#include "common/site_accounts.hpp"

#include <gtest/gtest.h>

#include "common/sodium_password_vault.hpp"
#include "support/temp_dir.hpp"

namespace tavrisk {
namespace {

using testing::ReadBytes;
using testing::TempDir;

class SiteAccountsTest : public ::testing::Test {
 protected:
  TempDir temp;
  SodiumPasswordVault vault{temp.path() / "key" / "Tavrisk.key"};
  SiteAccounts accounts{temp.path() / "accounts.dat", &vault};
};

TEST_F(SiteAccountsTest, EachSiteKeepsItsUserAndASealedPassword) {
  accounts.Set("Alpha", "me", "first pass");
  accounts.Set("Beta", "you", std::nullopt);
  EXPECT_EQ(accounts.List(),
            (std::vector<SiteAccount>{{"Alpha", "me", true}, {"Beta", "you", false}}));
  // Only the stored bytes can show that the password is not kept as typed; the lookups below would
  // pass either way.
  const std::string file = ReadBytes(temp.path() / "accounts.dat");
  EXPECT_EQ(file.find("first"), std::string::npos) << file;
  // A new user name without a password keeps the one stored; the name in any letter case.
  accounts.Set("ALPHA", "me2", std::nullopt);
  const SiteLogins logins = accounts.ForRun();
  ASSERT_NE(logins.Find("alpha"), nullptr);
  EXPECT_EQ(logins.Find("alpha")->user, "me2");
  EXPECT_EQ(logins.Find("alpha")->password, "first pass");
  EXPECT_EQ(logins.Find("Gamma"), nullptr);
  EXPECT_TRUE(accounts.Remove("alpha"));
  EXPECT_FALSE(accounts.Remove("Alpha"));
  EXPECT_EQ(accounts.List(), (std::vector<SiteAccount>{{"Beta", "you", false}}));
}

TEST_F(SiteAccountsTest, WhatCannotBeKeptIsRefusedAndNothingWritten) {
  // Each row spoils one value and keeps the others good, so a refusal can be put down to that
  // value.
  const struct {
    std::string site, user, password;
  } refused[] = {{"../x", "me", "p"},
                 {"A[b]", "me", "p"},
                 {"Alpha", "", "p"},
                 {"Alpha", "me\r\nX", "p"},
                 {"Alpha", "me", "p\n"}};
  for (const auto& c : refused)
    EXPECT_THROW(accounts.Set(c.site, c.user, c.password), std::invalid_argument) << c.site;
  EXPECT_TRUE(accounts.List().empty());
  // A null vault is accepted here; the refusal comes once a password has to be kept.
  SiteAccounts noVault{temp.path() / "accounts.dat", nullptr};
  EXPECT_THROW(noVault.Set("Alpha", "me", "p"), std::invalid_argument);
}

TEST_F(SiteAccountsTest, AnUnreadableFileGivesARunItsReason) {
  // A folder under the file's name makes reading fail, and ForRun hands the reason on instead of
  // throwing.
  std::filesystem::create_directory(temp.path() / "accounts.dat");
  const SiteLogins logins = accounts.ForRun();
  EXPECT_EQ(logins.Find("Alpha"), nullptr);
  EXPECT_TRUE(logins.Problem().starts_with("The accounts at the sites cannot be read: "))
      << logins.Problem();
}

}  // namespace
}  // namespace tavrisk
