#include "common/settings.hpp"

#include <algorithm>
#include <type_traits>
#include <utility>
#include <variant>

#include "common/ini_file.hpp"
#include "common/password_vault.hpp"
#include "common/text_utils.hpp"

namespace tavrisk {

namespace {

constexpr const char* kSection = "SETTINGS";

// The twelve keys of the settings dialog, in dialog order: the one list that reading,
// writing and taking over the dialog's values follow.
struct DialogKey {
  const char* key;
  std::variant<std::string Settings::*, int Settings::*, bool Settings::*> field;
  int lowest = 0;  // numbers are clamped to lowest..highest
  int highest = 0;
};

const DialogKey kDialogKeys[] = {
    {"SMTP", &Settings::SMTP},
    {"EMAIL", &Settings::EMAIL},
    {"NAME", &Settings::NAME},
    {"PROXY", &Settings::PROXY},
    {"PROXYUSERNAME", &Settings::PROXYUSERNAME},
    {"PROXYPASSWORD", &Settings::PROXYPASSWORD},
    {"PORT", &Settings::PORT},
    {"FTPRetries", &Settings::FTPRetries, kMinFTPRetries, kMaxFTPRetries},
    {"HTTPTimeOut", &Settings::HTTPTimeOut, kMinHTTPTimeOut, kMaxHTTPTimeOut},
    {"ShowHints", &Settings::ShowHints},
    {"ResetToNoPost", &Settings::ResetToNoPost},
    {"FTPPassiveMode", &Settings::FTPPassiveMode},
};

bool IsProxyPassword(const DialogKey& k) {
  return std::get_if<std::string Settings::*>(&k.field) &&
         std::get<std::string Settings::*>(k.field) == &Settings::PROXYPASSWORD;
}

void ReadDialogKeys(const IniFile& ini, Settings& s, PasswordVault* vault) {
  const Settings defaults;
  for (const DialogKey& k : kDialogKeys) {
    if (IsProxyPassword(k)) {
      s.PROXYPASSWORD = vault ? vault->Reveal(ini.ReadString(kSection, k.key)) : "";
      continue;
    }
    std::visit(
        [&](auto field) {
          using Value = std::remove_cvref_t<decltype(s.*field)>;
          if constexpr (std::is_same_v<Value, std::string>)
            s.*field = ini.ReadString(kSection, k.key, defaults.*field);
          else if constexpr (std::is_same_v<Value, int>)
            s.*field =
                std::clamp(ini.ReadInteger(kSection, k.key, defaults.*field), k.lowest, k.highest);
          else
            s.*field = ini.ReadBool(kSection, k.key, defaults.*field);
        },
        k.field);
  }
}

constexpr std::pair<const char*, std::string Settings::*> kAddressKeys[] = {
    {"SimtelMaintainer", &Settings::SimtelMaintainer},
    {"SimtelUploadHost", &Settings::SimtelUploadHost},
    {"SimtelRequestMailbox", &Settings::SimtelRequestMailbox},
    {"TavriskHomePage", &Settings::TavriskHomePage},
    {"HalvenorHomePage", &Settings::HalvenorHomePage},
    {"MakerMailServer", &Settings::MakerMailServer},
    {"EngineSubmissionMailbox", &Settings::EngineSubmissionMailbox},
    {"UpdateArchiveUrl", &Settings::UpdateArchiveUrl},
    {"BhsServer", &Settings::BhsServer},
};

}  // namespace

void FlattenDialogTexts(Settings& settings) {
  for (const DialogKey& k : kDialogKeys)
    if (const auto* text = std::get_if<std::string Settings::*>(&k.field))
      settings.** text = SingleLine(settings.**text);
}

void CopyDialogKeys(const Settings& from, Settings& to) {
  for (const DialogKey& k : kDialogKeys)
    std::visit([&](auto field) { to.*field = from.*field; }, k.field);
}

Settings SettingsFile::LoadSettings() const {
  const IniFile ini = IniFile::Load(path_);
  Settings s;
  s.LastAppLoaded = ini.ReadString(kSection, "LastAppLoaded");
  s.UseGridLines = ini.ReadBool(kSection, "UseGridLines", false);
  // Addresses of the program's partners: settings a user rarely changes, kept by key only.
  for (const auto& [key, field] : kAddressKeys) s.*field = ini.ReadString(kSection, key, s.*field);
  ReadDialogKeys(ini, s, vault_);
  return s;
}

void SettingsFile::ReloadDialogKeys(Settings& settings) const {
  ReadDialogKeys(IniFile::Load(path_), settings, vault_);
}

void SettingsFile::SaveDialogKeys(const Settings& s) const {
  IniFile ini = IniFile::Load(path_);
  for (const DialogKey& k : kDialogKeys) {
    if (IsProxyPassword(k)) {
      // Without a vault the password is never written, least of all in the clear.
      if (vault_) ini.WriteString(kSection, k.key, vault_->Protect(s.PROXYPASSWORD));
      continue;
    }
    std::visit(
        [&](auto field) {
          using Value = std::remove_cvref_t<decltype(s.*field)>;
          if constexpr (std::is_same_v<Value, std::string>)
            ini.WriteString(kSection, k.key, s.*field);
          else if constexpr (std::is_same_v<Value, int>)
            ini.WriteInteger(kSection, k.key, s.*field);
          else
            ini.WriteBool(kSection, k.key, s.*field);
        },
        k.field);
  }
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
