#pragma once
// The program's settings as it holds them, and the ways they change: loaded at the first
// showing, the dialog's keys read again when it opens and taken over on Ok, the grid-lines
// switch written at once, the last application written at close.

#include <filesystem>
#include <string>

#include "common/prompter.hpp"
#include "common/settings.hpp"
#include "common/site_accounts.hpp"

namespace tavrisk {

class SettingsStore {
 public:
  // vault protects the proxy password; without one it is neither read nor written.
  SettingsStore(std::filesystem::path file, PasswordVault* vault, Prompter& prompter);

  [[nodiscard]] const Settings& Values() const { return settings_; }
  [[nodiscard]] const SettingsFile& File() const { return file_; }
  // The publisher's accounts at the sites, beside the settings and sealed by the same vault.
  [[nodiscard]] SiteAccounts& Accounts() { return accounts_; }
  [[nodiscard]] const SiteAccounts& Accounts() const { return accounts_; }

  // Every key from "settings.dat"; a missing file or key gives the default. A file that
  // exists but cannot be read is shown as an error and leaves the defaults, with LoadProblem()
  // naming it; every save re-reads the file and so writes nothing over it.
  void Load();
  [[nodiscard]] const std::string& LoadProblem() const { return loadProblem_; }
  // Opening the settings dialog: its keys are read again from the file.
  void ReloadDialogKeys();
  // Ok in the settings dialog: the values become the program's and are written. False
  // (after an error message) when they could not be written; nothing is changed then.
  [[nodiscard]] bool ApplyDialog(const Settings& fromDialog);
  // "Use Grid Lines": taken and written at once.
  void SetUseGridLines(bool on);
  // At close. False (after an error message) when it could not be written.
  bool SaveLastApplication(const std::string& name);
  // A password given to this process (a release pipeline's secret) takes the stored one's
  // place until the process ends; it is never written. key: PROXYPASSWORD or SMTPPassword.
  void UsePasswordForThisProcess(const std::string& key, std::string password);
  // Whether the password of key was given to this process.
  [[nodiscard]] bool PasswordGivenToProcess(const std::string& key) const;

 private:
  void TellVaultNotice();

  SettingsFile file_;
  PasswordVault* vault_;
  SiteAccounts accounts_;
  Prompter& prompter_;
  Settings settings_;
  std::string loadProblem_;
  bool proxyPasswordGiven_ = false;
  bool smtpPasswordGiven_ = false;
};

}  // namespace tavrisk
