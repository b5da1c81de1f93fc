#include "core/app/user_store.hpp"

#include <cstdlib>

#include "core/common/ini_file.hpp"

namespace tavrisk {

namespace fs = std::filesystem;

fs::path UserStore::DefaultFolder() {
  if (const char* config = std::getenv("XDG_CONFIG_HOME"); config && *config)
    return fs::path(config) / "Halvenor";
  if (const char* home = std::getenv("HOME"); home && *home)
    return fs::path(home) / ".config" / "Halvenor";
  return fs::temp_directory_path() / "Halvenor";
}

bool UserStore::Convert210() const {
  return IniFile::Load(SettingsFile()).ReadBool("NewSettings", "Convert210", false);
}

void UserStore::SetConvert210() const {
  std::error_code error;
  fs::create_directories(folder_, error);
  fs::permissions(folder_, fs::perms::owner_all, error);
  IniFile ini = IniFile::Load(SettingsFile());
  ini.WriteBool("NewSettings", "Convert210", true);
  ini.Save(SettingsFile());
}

}  // namespace tavrisk
