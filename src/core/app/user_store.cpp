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

void UserStore::SetConvert210() const {
  std::error_code error;
  fs::create_directories(folder_, error);
  fs::permissions(folder_, fs::perms::owner_all, error);
  IniFile ini = IniFile::Load(SettingsFile());
  ini.WriteBool("NewSettings", "Convert210", true);
  ini.Save(SettingsFile());
}

}  // namespace tavrisk
