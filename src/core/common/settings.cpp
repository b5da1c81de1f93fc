#include "core/common/settings.hpp"

#include <algorithm>

#include "core/common/ini_file.hpp"
#include "core/common/password_vault.hpp"

namespace tavrisk {

namespace {
constexpr const char* kSection = "SETTINGS";

void ReadDialogKeys(const IniFile& ini, Settings& s, PasswordVault* vault) {
  const Settings defaults;
  s.SMTP = ini.ReadString(kSection, "SMTP");
  s.EMAIL = ini.ReadString(kSection, "EMAIL");
  s.NAME = ini.ReadString(kSection, "NAME");
  s.PROXY = ini.ReadString(kSection, "PROXY");
  s.PROXYUSERNAME = ini.ReadString(kSection, "PROXYUSERNAME");
  s.PROXYPASSWORD = vault ? vault->Reveal(ini.ReadString(kSection, "PROXYPASSWORD")) : "";
  s.PORT = ini.ReadString(kSection, "PORT", defaults.PORT);
  s.FTPRetries = std::clamp(ini.ReadInteger(kSection, "FTPRetries", defaults.FTPRetries),
                            kMinFTPRetries, kMaxFTPRetries);
  s.HTTPTimeOut = std::clamp(ini.ReadInteger(kSection, "HTTPTimeOut", defaults.HTTPTimeOut),
                             kMinHTTPTimeOut, kMaxHTTPTimeOut);
  s.ShowHints = ini.ReadBool(kSection, "ShowHints", defaults.ShowHints);
  s.ResetToNoPost = ini.ReadBool(kSection, "ResetToNoPost", defaults.ResetToNoPost);
  s.FTPPassiveMode = ini.ReadBool(kSection, "FTPPassiveMode", defaults.FTPPassiveMode);
}
}  // namespace

Settings SettingsFile::LoadSettings() const {
  const IniFile ini = IniFile::Load(path_);
  Settings s;
  s.LastAppLoaded = ini.ReadString(kSection, "LastAppLoaded");
  s.UseGridLines = ini.ReadBool(kSection, "UseGridLines", false);
  ReadDialogKeys(ini, s, vault_);
  return s;
}

void SettingsFile::ReloadDialogKeys(Settings& settings) const {
  ReadDialogKeys(IniFile::Load(path_), settings, vault_);
}

void SettingsFile::SaveDialogKeys(const Settings& s) const {
  IniFile ini = IniFile::Load(path_);
  ini.WriteString(kSection, "SMTP", s.SMTP);
  ini.WriteString(kSection, "EMAIL", s.EMAIL);
  ini.WriteString(kSection, "NAME", s.NAME);
  ini.WriteString(kSection, "PROXY", s.PROXY);
  ini.WriteString(kSection, "PROXYUSERNAME", s.PROXYUSERNAME);
  if (vault_) ini.WriteString(kSection, "PROXYPASSWORD", vault_->Protect(s.PROXYPASSWORD));
  ini.WriteString(kSection, "PORT", s.PORT);
  ini.WriteInteger(kSection, "FTPRetries", s.FTPRetries);
  ini.WriteInteger(kSection, "HTTPTimeOut", s.HTTPTimeOut);
  ini.WriteBool(kSection, "ShowHints", s.ShowHints);
  ini.WriteBool(kSection, "ResetToNoPost", s.ResetToNoPost);
  ini.WriteBool(kSection, "FTPPassiveMode", s.FTPPassiveMode);
  ini.Save(path_, NewFileMode::Private);
}

void SettingsFile::SaveUseGridLines(bool on) const {
  IniFile ini = IniFile::Load(path_);
  ini.WriteBool(kSection, "UseGridLines", on);
  ini.Save(path_, NewFileMode::Private);
}

void SettingsFile::SaveLastAppLoaded(const std::string& name) const {
  IniFile ini = IniFile::Load(path_);
  ini.WriteString(kSection, "LastAppLoaded", name);
  ini.Save(path_, NewFileMode::Private);
}

}  // namespace tavrisk
