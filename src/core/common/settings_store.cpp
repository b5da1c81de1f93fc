#include "common/settings_store.hpp"

#include <exception>

#include "common/password_vault.hpp"
#include "common/secret_memory.hpp"

namespace tavrisk {

SettingsStore::SettingsStore(std::filesystem::path file, PasswordVault* vault, Prompter& prompter)
    : file_(std::move(file), vault), vault_(vault), prompter_(prompter) {}

void SettingsStore::TellVaultNotice() {
  if (!vault_) return;
  if (const std::string notice = vault_->TakeNotice(); !notice.empty())
    prompter_.Information(notice);
}

void SettingsStore::Load() {
  // On a failure the defaults stay.
  (void)TellFailure(prompter_, [&] { settings_ = file_.LoadSettings(); });
  TellVaultNotice();
}

void SettingsStore::ReloadDialogKeys() {
  (void)TellFailure(prompter_, [&] { file_.ReloadDialogKeys(settings_); });
  TellVaultNotice();
}

bool SettingsStore::ApplyDialog(const Settings& fromDialog) {
  Settings next = settings_;
  CopyDialogKeys(fromDialog, next);
  FlattenDialogTexts(next);
  // A file that cannot be written, or a password that cannot be protected: it is never
  // written in the clear.
  if (!TellFailure(prompter_, [&] { file_.SaveDialogKeys(next); })) return false;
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
