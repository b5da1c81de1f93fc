#include "app/user_store.hpp"

#include "common/ini_file.hpp"
#include "common/per_user_folder.hpp"

namespace tavrisk {

namespace fs = std::filesystem;

fs::path UserStore::DefaultFolder() {
  return PerUserFolder();
}

bool UserStore::Convert210() const {
  return IniFile::Load(SettingsFile()).ReadBool("NewSettings", "Convert210", false);
}

namespace {
constexpr const char* kWindowState = "WindowState";

// The store's folder, readable by its user only (it holds the password key).
void MakeFolder(const fs::path& folder) {
  std::error_code error;
  fs::create_directories(folder, error);
  fs::permissions(folder, fs::perms::owner_all, error);
}
}  // namespace

void UserStore::SetConvert210() const {
  MakeFolder(folder_);
  IniFile ini = IniFile::Load(SettingsFile());
  ini.WriteBool("NewSettings", "Convert210", true);
  ini.Save(SettingsFile());
}

std::string UserStore::WindowState(const std::string& key) const {
  return IniFile::Load(SettingsFile()).ReadString(kWindowState, key, "");
}

void UserStore::SetWindowState(const std::map<std::string, std::string>& values) const {
  MakeFolder(folder_);
  IniFile ini = IniFile::Load(SettingsFile());
  for (const auto& [key, value] : values) ini.WriteString(kWindowState, key, value);
  ini.Save(SettingsFile());
}

}  // namespace tavrisk
