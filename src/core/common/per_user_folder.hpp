#pragma once
// The per-user store: $XDG_CONFIG_HOME/Halvenor/, or ~/.config/Halvenor/.

#include <filesystem>

namespace tavrisk {

[[nodiscard]] std::filesystem::path PerUserFolder();

}  // namespace tavrisk
