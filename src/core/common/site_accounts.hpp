#pragma once
// The publisher's own accounts at the download sites: one section a site in the data home's
// "accounts.dat" (owner-only), the user name in the clear, the password sealed by the password
// vault under "SITEPASSWORD:<site>" as the proxy password is. Apart from the site engines: an
// engine is the maker's and is mailed by "Contribute!", an account never is.

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace tavrisk {

class PasswordVault;

inline constexpr const char* kAccountsFileName = "accounts.dat";

// An account as it is listed: never its password.
struct SiteAccount {
  std::string site;
  std::string user;
  bool hasPassword = false;

  friend bool operator==(const SiteAccount&, const SiteAccount&) = default;
};

// An account as a run uses it: the password revealed.
struct SiteLogin {
  std::string user;
  std::string password;
};

// The sites' logins for one run, found by the site's name in any letter case.
class SiteLogins {
 public:
  SiteLogins() = default;
  explicit SiteLogins(std::map<std::string, SiteLogin> bySite);
  // The accounts file could not be read: every site that needs an account fails with problem.
  explicit SiteLogins(std::string problem) : problem_(std::move(problem)) {}
  SiteLogins(const SiteLogins&) = default;
  SiteLogins& operator=(const SiteLogins&) = default;
  ~SiteLogins();
  [[nodiscard]] const SiteLogin* Find(const std::string& site) const;
  // Why no account can be had; empty when the file was read.
  [[nodiscard]] const std::string& Problem() const { return problem_; }

 private:
  std::map<std::string, SiteLogin> bySite_;  // by the site's name in upper case
  std::string problem_;
};

// "No account set for SITE (Site Builder, Your account at this site)".
[[nodiscard]] std::string NoAccountMessage(const std::string& site);

class SiteAccounts {
 public:
  // Without a vault no password is stored or revealed.
  SiteAccounts(std::filesystem::path file, PasswordVault* vault)
      : file_(std::move(file)), vault_(vault) {}

  // In the file's order. Throws FileReadError when the file exists but cannot be read.
  [[nodiscard]] std::vector<SiteAccount> List() const;
  [[nodiscard]] std::optional<SiteAccount> Find(const std::string& site) const;
  // Sets the site's account; a password of nullopt keeps the one stored. Throws
  // std::invalid_argument for a site name or user that cannot be kept, FileError when the
  // file cannot be read or written, and whatever the vault throws (nothing is then written).
  void Set(const std::string& site, const std::string& user,
           const std::optional<std::string>& password);
  // False when the site had no account. Throws as Set does.
  bool Remove(const std::string& site);
  // Every account with its password, for a run; a file that cannot be read gives none, with
  // the reason.
  [[nodiscard]] SiteLogins ForRun() const noexcept;

 private:
  std::filesystem::path file_;
  PasswordVault* vault_;
};

}  // namespace tavrisk
