/*
 * Walks the existing script files in catalogue order and reads them, turning a failed read into an
 * exception.
 */
#include "engines/tools/script_files.hpp"

#include <system_error>

#include "common/cp1252.hpp"
#include "common/file_error.hpp"
#include "common/text_file.hpp"

namespace tavrisk {

void ForEachScriptFile(const TEngBuild& engines,
                       const std::function<void(const ScriptFile&)>& visit) {
  for (const std::string& site : engines.CombinedSites()) {
    const auto files = engines.SiteFileNames(site);
    if (!files) continue;
    for (const auto& path : files->scripts) {
      std::error_code error;
      // A path whose existence cannot be determined is skipped like a missing one.
      if (!std::filesystem::exists(path, error)) continue;
      // ScriptFile holds references, so a visitor that keeps the site or path after the call must
      // copy them.
      visit(ScriptFile{site, path});
    }
  }
}

std::string ReadScriptFile(const std::filesystem::path& path) {
  auto bytes = ReadFileBytes(path);
  if (!bytes) throw FileError(path, "Unable to read the file " + Utf8ToCp1252(path.string()));
  return std::move(*bytes);
}

}  // namespace tavrisk
