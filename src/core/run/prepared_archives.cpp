/*
 * Builds each archive once per name, however many threads ask for it, and later moves the results
 * out. A map entry inserted under the mutex decides which caller builds; the others block on that
 * entry's shared future. MoveInto has to run before the object is destroyed, because the
 * destructor deletes the folder with whatever is still in it.
 */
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
    // Only the map is guarded: building outside the lock lets archives of different names be made
    // at the same time.
    const std::lock_guard lock(mutex_);
    // For a name already present the new source and readyZip are ignored: the first caller's
    // count.
    auto [entry, isNew] = archives_.try_emplace(zipName);
    if (isNew) {
      entry->second = {building.get_future().share(), source};
      ++builds_;
    }
    archive = entry->second.built;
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
    // Storing the exception lets the waiting callers end with the real error; the builder gets it
    // too, from the get below.
    building.set_exception(std::current_exception());
  }
  return archive.get();
}

std::vector<std::string> PreparedArchives::MoveInto(const fs::path& folder) {
  const std::lock_guard lock(mutex_);
  std::vector<std::string> problems;
  for (const auto& [name, archive] : archives_) {
    fs::path zip;
    try {
      zip = archive.built.get();
    } catch (...) {
      continue;  // its build failed, and the rows that needed it said so
    }
    const fs::path target = folder / zip.filename();
    std::error_code error;
    // A target that does not exist sets error and compares as false, so it is cleared and the
    // rename goes ahead.
    if (fs::equivalent(archive.source, target, error)) continue;
    error.clear();
    fs::rename(zip, target, error);
    if (error)
      problems.push_back("The archive " + name + " could not be left in " +
                         Utf8ToCp1252(folder.string()) + ": " + error.message());
  }
  return problems;
}

int PreparedArchives::Builds() const {
  const std::lock_guard lock(mutex_);
  return builds_;
}

}  // namespace tavrisk
