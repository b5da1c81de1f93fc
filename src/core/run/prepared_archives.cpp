#include "run/prepared_archives.hpp"

#include "common/cp1252.hpp"
#include "common/zip_file.hpp"

namespace tavrisk {

namespace fs = std::filesystem;

PreparedArchives::PreparedArchives(fs::path folder) : folder_(std::move(folder)) {}

PreparedArchives::~PreparedArchives() {
  std::error_code ignored;
  fs::remove_all(folder_, ignored);
}

fs::path PreparedArchives::PathOf(const std::string& zipName) const {
  return folder_ / Cp1252ToUtf8(zipName);
}

fs::path PreparedArchives::Get(const std::string& zipName, const fs::path& source, bool readyZip) {
  std::promise<fs::path> building;
  std::shared_future<fs::path> archive;
  bool first = false;
  {
    const std::lock_guard lock(mutex_);
    auto [entry, isNew] = archives_.try_emplace(zipName);
    if (isNew) {
      entry->second = building.get_future().share();
      ++builds_;
    }
    archive = entry->second;
    first = isNew;
  }
  // Built, or being built by another row: wait for it.
  if (!first) return archive.get();
  try {
    const fs::path zip = PathOf(zipName);
    fs::create_directories(folder_);
    if (readyZip)
      fs::copy_file(source, zip, fs::copy_options::overwrite_existing);
    else
      CreateZipWithFile(zip, source);
    building.set_value(zip);
  } catch (...) {
    building.set_exception(std::current_exception());
  }
  return archive.get();
}

int PreparedArchives::Builds() const {
  const std::lock_guard lock(mutex_);
  return builds_;
}

}  // namespace tavrisk
