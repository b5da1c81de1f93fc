#include "engines/example_catalogue.hpp"

#include <string>
#include <system_error>

#include "common/file_names.hpp"
#include "common/shipped_files.hpp"
#include "common/text_file.hpp"

namespace tavrisk {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kSitesPrefix = "catalogue/sites/";
constexpr std::string_view kCatPrefix = "catalogue/cat/";
constexpr std::string_view kListName = "Sites.dat";

bool Exists(const fs::path& path) {
  std::error_code error;
  return fs::exists(path, error);
}

// The source tree keeps text with LF; data files end their lines with CR LF.
std::string WithCrLf(std::string_view text) {
  return JoinLines(SplitLines(text));
}

}  // namespace

int InstallExampleCatalogue(const DataPaths& paths) {
  if (Exists(ResolveDataFile(paths.sites, kListName)) ||
      Exists(ResolveDataFile(paths.sites, "User_Sites.dat")))
    return 0;
  int written = 0;
  std::string_view list;
  for (const ShippedFile& file : ShippedFiles()) {
    fs::path folder;
    std::string_view name = file.name;
    if (name.starts_with(kSitesPrefix)) {
      folder = paths.sites;
      name.remove_prefix(kSitesPrefix.size());
    } else if (name.starts_with(kCatPrefix)) {
      folder = paths.cat;
      name.remove_prefix(kCatPrefix.size());
    } else {
      continue;
    }
    // The list names the sites: it comes last, once their files are in place.
    if (folder == paths.sites && name == kListName) {
      list = file.bytes;
      continue;
    }
    // Site settings can hold a log-in password: private like every new site settings file.
    const bool settings = name.ends_with(".ini");
    if (InstallFileIfMissing(ResolveDataFile(folder, name), WithCrLf(file.bytes),
                             settings ? NewFileMode::Private : NewFileMode::Default))
      ++written;
  }
  if (!list.empty()) {
    // The sites' files reach the disk before the list that names them, in two flushes.
    if (written > 0) SyncFileSystemOf(paths.sites);
    WriteFileWhole(paths.sites / std::string(kListName), WithCrLf(list));
    ++written;
  }
  return written;
}

}  // namespace tavrisk
