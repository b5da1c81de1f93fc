#include "common/settings_store.hpp"
#include "common/data_home_lock.hpp"

#include <exception>

#include "common/password_vault.hpp"
#include "common/secret_memory.hpp"
#include "common/user_text.hpp"

namespace tavrisk {

SettingsStore::SettingsStore(std::filesystem::path file, PasswordVault* vault, Prompter& prompter)
    : file_(file, vault),
      vault_(vault),
      accounts_(file.parent_path() / kAccountsFileName, vault),
      prompter_(prompter) {}

void SettingsStore::TellVaultNotice() {
  if (!vault_) return;
  if (const std::string notice = vault_->TakeNotice(); !notice.empty())
    prompter_.Information(notice);
}

void SettingsStore::Load() {
  // On a failure the defaults stay, and the problem is kept for whoever would act on them.
  loadProblem_.clear();
  try {
    settings_ = file_.LoadSettings();
  } catch (const std::exception& error) {
    loadProblem_ = error.what();
    prompter_.Error(loadProblem_);
  }
  TellVaultNotice();
}

void SettingsStore::ReloadDialogKeys() {
  // After a load that failed every key still holds its default: the whole file is read again.
  if (!loadProblem_.empty()) {
    Load();
    return;
  }
  (void)TellFailure(prompter_, [&] { file_.ReloadDialogKeys(settings_); });
  TellVaultNotice();
}

bool SettingsStore::ApplyDialog(const Settings& fromDialog) {
  // The dialog's keys are written whole: after a load that failed they would be the defaults,
  // written over every value the file holds.
  if (!loadProblem_.empty()) {
    prompter_.Error(loadProblem_ + "\n" +
                    UserText("The settings are not saved until the file can be read."));
    return false;
  }
  Settings next = settings_;
  CopyDialogKeys(fromDialog, next);
  FlattenDialogTexts(next);
  if (const std::string problem = DialogValuesProblem(next); !problem.empty()) {
    prompter_.Error(problem);
    return false;
  }
  // A file that cannot be written, or a password that cannot be protected: it is never
  // written in the clear.
  if (!TellFailure(prompter_, [&] {
        const DataHomeLock lock(file_.path().parent_path(), "a save of the settings");
        file_.SaveDialogKeys(next);
      }))
    return false;
  settings_ = std::move(next);
  return true;
}

void SettingsStore::UsePasswordForThisProcess(const std::string& key, std::string password) {
  if (!password.empty()) KeepSecretsOutOfCoreDumps();
  if (key == "PROXYPASSWORD") {
    settings_.PROXYPASSWORD = std::move(password);
    proxyPasswordGiven_ = true;
  } else if (key == "SMTPPassword") {
    settings_.SMTPPassword = std::move(password);
    smtpPasswordGiven_ = true;
  }
}

bool SettingsStore::PasswordGivenToProcess(const std::string& key) const {
  return key == "PROXYPASSWORD" ? proxyPasswordGiven_ : key == "SMTPPassword" && smtpPasswordGiven_;
}

void SettingsStore::SetUseGridLines(bool on) {
  settings_.UseGridLines = on;
  (void)TellFailure(prompter_, [&] { file_.SaveUseGridLines(on); });
}

bool SettingsStore::SaveLastApplication(const std::string& name) {
  settings_.LastAppLoaded = name;
  if (!TellFailure(prompter_, [&] { file_.SaveLastAppLoaded(name); })) return false;
  return true;
}

}  // namespace tavrisk
