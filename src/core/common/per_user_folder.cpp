#include "core/common/per_user_folder.hpp"

#include <cstdlib>

namespace tavrisk {

std::filesystem::path PerUserFolder() {
  if (const char* config = std::getenv("XDG_CONFIG_HOME"); config && *config)
    return std::filesystem::path(config) / "Halvenor";
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::filesystem::path(home) / ".config" / "Halvenor";
  return std::filesystem::temp_directory_path() / "Halvenor";
}

}  // namespace tavrisk
