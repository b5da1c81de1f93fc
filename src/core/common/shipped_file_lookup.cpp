/*
 * Looks a compiled-in file up by its exact name, case included, scanning until the first match.
 */
#include "common/shipped_files.hpp"

namespace tavrisk {

std::optional<std::string_view> FindShippedFile(std::string_view name) {
  for (const ShippedFile& file : ShippedFiles())
    if (file.name == name) return file.bytes;
  return std::nullopt;
}

}  // namespace tavrisk
