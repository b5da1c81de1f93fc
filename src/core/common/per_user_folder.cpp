#include "common/per_user_folder.hpp"

#include <cstdlib>

namespace tavrisk {

std::filesystem::path PerUserFolder() {
  if (const char* config = std::getenv("XDG_CONFIG_HOME"); config && *config)
    return std::filesystem::path(config) / "Halvenor";
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::filesystem::path(home) / ".config" / "Halvenor";
  // No HOME at all: the temporary folder, rather than an exception at start-up.
  std::error_code error;
  std::filesystem::path temp = std::filesystem::temp_directory_path(error);
  if (error) temp = "/tmp";
  return temp / "Halvenor";
}

}  // namespace tavrisk
