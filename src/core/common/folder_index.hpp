#pragma once
// Finds data files without regard to letter case, like ResolveDataFile, for folders with
// many files: each folder is listed once and listed again only after it changed, instead of
// once for every file that is not there under its exact name.

#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>

namespace tavrisk {

class FolderIndex {
 public:
  [[nodiscard]] std::filesystem::path Resolve(const std::filesystem::path& folder,
                                              std::string_view fileName) const;

 private:
  struct Listing {
    std::filesystem::file_time_type stamp{};
    std::unordered_map<std::string, std::string> byFoldedName;  // cp1252 folded → on disk
  };
  const Listing& ListingOf(const std::filesystem::path& folder) const;

  mutable std::unordered_map<std::string, Listing> listings_;
};

}  // namespace tavrisk
