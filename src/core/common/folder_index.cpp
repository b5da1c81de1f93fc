#include "common/folder_index.hpp"

#include "common/cp1252.hpp"

namespace tavrisk {

namespace fs = std::filesystem;

const FolderIndex::Listing& FolderIndex::ListingOf(const fs::path& folder) const {
  std::error_code error;
  const fs::file_time_type stamp = fs::last_write_time(folder, error);
  Listing& listing = listings_[folder.string()];
  // A folder's time changes whenever an entry is added, removed or renamed.
  if (!error && listing.stamp == stamp && !listing.byFoldedName.empty()) return listing;
  listing.stamp = error ? fs::file_time_type{} : stamp;
  listing.byFoldedName.clear();
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    const std::string onDisk = it->path().filename().string();
    // Only a name the code page can hold: "??" must not find a file named in other letters.
    if (const auto name = Utf8ToCp1252Exactly(onDisk))
      listing.byFoldedName.emplace(ToLowerCase(*name), onDisk);
  }
  return listing;
}

fs::path FolderIndex::Resolve(const fs::path& folder, std::string_view fileName) const {
  const Listing& listing = ListingOf(folder);
  const auto found = listing.byFoldedName.find(ToLowerCase(fileName));
  if (found != listing.byFoldedName.end()) return folder / found->second;
  return folder / Cp1252ToUtf8(fileName);
}

}  // namespace tavrisk
