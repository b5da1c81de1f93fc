/*
 * Keeps each site's account as a section of an ini file and hands the passwords to a vault for
 * sealing and revealing. Every operation loads the file afresh, and the two that change it save it
 * as their last step, so an exception before that leaves it as it was. Sites are matched in any
 * letter case, by scanning the section names in the file and by upper-cased keys in a run's
 * logins.
 */
#include "common/site_accounts.hpp"

#include <stdexcept>

#include "common/cp1252.hpp"
#include "common/file_names.hpp"
#include "common/ini_file.hpp"
#include "common/password_vault.hpp"
#include "common/secret_memory.hpp"
#include "common/user_text.hpp"

namespace tavrisk {

namespace {
constexpr const char* kUserKey = "USER";
constexpr const char* kPasswordKey = "PASSWORD";

// Set and Remove must pass the section name as the file spells it, not the caller's spelling:
// ForRun knows only the file's spelling when it reveals.
std::string VaultKey(const std::string& site) {
  return "SITEPASSWORD:" + site;
}

std::string Upper(std::string text) {
  for (char& c : text)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return text;
}

// The site's section as the file names it (any letter case); empty when there is none.
std::string SectionOf(const IniFile& ini, const std::string& site) {
  for (const std::string& name : ini.SectionNames())
    if (EqualsIgnoreCase(name, site)) return name;
  return {};
}

// Without the cast, a byte such as 0xE9 would be negative where char is signed, and an accented
// letter would count as a control character.
bool HasControl(const std::string& text) {
  for (const char c : text)
    if (static_cast<unsigned char>(c) < ' ') return true;
  return false;
}
}  // namespace

SiteLogins::SiteLogins(std::map<std::string, SiteLogin> bySite) {
  // Names that differ only in case fold to one key, and emplace keeps the first in map order:
  // "SITE" wins over "Site".
  for (auto& [site, login] : bySite) bySite_.emplace(Upper(site), std::move(login));
}

SiteLogins::~SiteLogins() {
  for (auto& [site, login] : bySite_) WipeSecret(login.password);
}

// The pointer leads into this object's map, so it must not outlive the object.
const SiteLogin* SiteLogins::Find(const std::string& site) const {
  const auto found = bySite_.find(Upper(site));
  return found == bySite_.end() ? nullptr : &found->second;
}

std::string NoAccountMessage(const std::string& site) {
  return FillText(UserText("No account set for %1 (Site Builder, Your account at this site)"),
                  {site});
}

std::vector<SiteAccount> SiteAccounts::List() const {
  const IniFile ini = IniFile::Load(file_);
  std::vector<SiteAccount> accounts;
  for (const std::string& site : ini.SectionNames())
    accounts.push_back(
        {site, ini.ReadString(site, kUserKey), !ini.ReadString(site, kPasswordKey).empty()});
  return accounts;
}

std::optional<SiteAccount> SiteAccounts::Find(const std::string& site) const {
  for (SiteAccount& account : List())
    if (EqualsIgnoreCase(account.site, site)) return std::move(account);
  return std::nullopt;
}

void SiteAccounts::Set(const std::string& site, const std::string& user,
                       const std::optional<std::string>& password) {
  // The name becomes a section header, which is written between square brackets, so it may hold
  // neither of them.
  if (!IsValidFileStem(site) || site.find_first_of("[]") != std::string::npos)
    throw std::invalid_argument("\"" + site + "\" cannot be the name of a site");
  if (user.empty() || HasControl(user))
    throw std::invalid_argument(
        FillText(UserText("The account at %1 needs a user name on one line"), {site}));
  if (password && HasControl(*password))
    throw std::invalid_argument(
        UserText("A password cannot hold a line break or a control character"));
  // An empty password passes without a vault, since it only clears what is stored.
  if (password && !password->empty() && !vault_)
    throw std::invalid_argument(
        UserText("Passwords cannot be stored here: the password store is off"));
  IniFile ini = IniFile::Load(file_);
  // Found in any letter case, kept under the name the file already has.
  std::string section = SectionOf(ini, site);
  if (section.empty()) section = site;
  ini.WriteString(section, kUserKey, user);
  if (password) {
    if (password->empty()) {
      // A site that never had a password key leaves the vault untouched.
      if (ini.HasKey(section, kPasswordKey) && vault_)
        (void)vault_->ProtectFor(VaultKey(section), "");
      ini.WriteString(section, kPasswordKey, "");
    } else {
      // The vault is present here: a non-empty password without one was refused above.
      ini.WriteString(section, kPasswordKey, vault_->ProtectFor(VaultKey(section), *password));
    }
  }
  ini.Save(file_, NewFileMode::Private);
}

bool SiteAccounts::Remove(const std::string& site) {
  IniFile ini = IniFile::Load(file_);
  const std::string section = SectionOf(ini, site);
  if (section.empty()) return false;
  // A keyring keeps the password itself: it goes from there too.
  if (vault_ && !ini.ReadString(section, kPasswordKey).empty())
    (void)vault_->ProtectFor(VaultKey(section), "");
  // Erased only after the vault call, which needs the stored value to tell whether there was a
  // password; if the vault throws, the account stays.
  ini.EraseSection(section);
  ini.Save(file_, NewFileMode::Private);
  return true;
}

// The handler covers the whole body, so one failing site gives up all the logins and leaves only
// the problem text.
SiteLogins SiteAccounts::ForRun() const noexcept try {
  const IniFile ini = IniFile::Load(file_);
  std::map<std::string, SiteLogin> logins;
  for (const std::string& site : ini.SectionNames()) {
    SiteLogin login{ini.ReadString(site, kUserKey), {}};
    const std::string stored = ini.ReadString(site, kPasswordKey);
    if (!stored.empty() && vault_) {
      // Called before the password is revealed, so that it is never in memory while a dump could
      // still hold it.
      KeepSecretsOutOfCoreDumps();
      login.password = vault_->RevealFor(VaultKey(site), stored);
    }
    logins.emplace(site, std::move(login));
  }
  return SiteLogins(std::move(logins));
} catch (const std::exception& error) {
  return SiteLogins(
      FillText(UserText("The accounts at the sites cannot be read: %1"), {error.what()}));
}

}  // namespace tavrisk
