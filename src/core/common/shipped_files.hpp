#pragma once
// The program's own data files, compiled in from the source tree's data folder: the help
// pages ("help/..."), the default scripts ("scripts/..."), the report pictures ("images/...")
// and the example catalogue ("catalogue/...").

#include <optional>
#include <span>
#include <string_view>

namespace tavrisk {

struct ShippedFile {
  std::string_view name;  // relative path, "/" separated
  std::string_view bytes;
};

// Sorted by name.
[[nodiscard]] std::span<const ShippedFile> ShippedFiles();
[[nodiscard]] std::optional<std::string_view> FindShippedFile(std::string_view name);

}  // namespace tavrisk
