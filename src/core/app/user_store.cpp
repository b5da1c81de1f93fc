#include "app/user_store.hpp"

#include "common/home_key.hpp"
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
constexpr const char* kHomeKey = "Home";

// "WindowState " and the home's digest: a section name whatever characters the path holds.
// The section names its home too, which a read checks.
std::string WindowStateSection(const std::string& homePath) {
  return "WindowState " + HomeDigest(homePath);
}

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

std::string UserStore::WindowState(const fs::path& home, const std::string& key) const {
  const std::string path = HomePath(home);
  const std::string section = WindowStateSection(path);
  const IniFile ini = IniFile::Load(SettingsFile());
  if (ini.ReadString(section, kHomeKey, "") != path) return {};
  return ini.ReadString(section, key, "");
}

void UserStore::SetWindowState(const fs::path& home,
                               const std::map<std::string, std::string>& values) const {
  MakeFolder(folder_);
  const std::string path = HomePath(home);
  const std::string section = WindowStateSection(path);
  IniFile ini = IniFile::Load(SettingsFile());
  ini.WriteString(section, kHomeKey, path);
  for (const auto& [key, value] : values) ini.WriteString(section, key, value);
  ini.Save(SettingsFile());
}

}  // namespace tavrisk
