#pragma once
// The per-user store: the one-time list conversion flag and the key of the protected proxy
// password, under $XDG_CONFIG_HOME/Halvenor/ (default ~/.config/Halvenor/).

#include <filesystem>
#include <map>
#include <string>

namespace tavrisk {

class UserStore {
 public:
  explicit UserStore(std::filesystem::path folder) : folder_(std::move(folder)) {}
  [[nodiscard]] static std::filesystem::path DefaultFolder();

  [[nodiscard]] const std::filesystem::path& folder() const { return folder_; }
  [[nodiscard]] std::filesystem::path SettingsFile() const { return folder_ / "Tavrisk.ini"; }

  // Convert210 in section NewSettings: set once the per-company lists were merged.
  [[nodiscard]] bool Convert210() const;
  // Throws FileWriteError when the store cannot be written.
  void SetConvert210() const;

  // What the windows keep of themselves between starts (size and place, the page shown,
  // column widths) for the data home: texts of their own in a section of that home's, empty
  // when none was kept there.
  [[nodiscard]] std::string WindowState(const std::filesystem::path& home,
                                        const std::string& key) const;
  // Throws FileWriteError when the store cannot be written.
  void SetWindowState(const std::filesystem::path& home,
                      const std::map<std::string, std::string>& values) const;

 private:
  std::filesystem::path folder_;
};

}  // namespace tavrisk
