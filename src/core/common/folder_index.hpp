#pragma once
// Finds data files without regard to letter case, like ResolveDataFile, for folders with
// many files: a folder is listed once and its names are looked up in memory, instead of
// listing or probing the folder for every file.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include <functional>

namespace tavrisk {

// Calls visit with the bare name of each entry of the folder ("." and ".." left out) until it
// returns false; nothing for a folder that cannot be listed. No path is built per entry: a
// sites folder holds thousands.
void VisitFolderNames(const std::filesystem::path& folder,
                      const std::function<bool(std::string_view)>& visit);

// The names of one folder as they were when it was listed. Looking up costs no system call;
// the listing knows nothing of what changed after it was made, so keep it only as long as
// nothing in the folder can change (one build), or use FolderIndex.
class FolderListing {
 public:
  FolderListing() = default;
  // Lists the folder now; a folder that cannot be listed gives an empty listing.
  explicit FolderListing(const std::filesystem::path& folder);

  [[nodiscard]] const std::filesystem::path& Folder() const { return folder_; }
  // The folder's modification time when it was listed; nullopt when it could not be read.
  [[nodiscard]] const std::optional<std::filesystem::file_time_type>& Stamp() const {
    return stamp_;
  }
  // The entry whose name equals fileName (cp1252) ignoring case, the exact name first when
  // the folder has several; otherwise the name as given.
  [[nodiscard]] std::filesystem::path Resolve(std::string_view fileName) const;
  // The listing was made once the folder had settled (its last change older than the file
  // system clock's coarsest step): any later change leaves a newer time on the folder.
  [[nodiscard]] bool Settled() const { return settled_; }
  // True only when the settled listing has no entry of that name (ignoring case), so the file
  // was missing then and its folder has not changed since it was asked for (FolderIndex).
  [[nodiscard]] bool SurelyMissing(std::string_view fileName) const;

 private:
  // One entry's names inside names_: its folded cp1252 name, then its name on disk.
  struct Entry {
    std::size_t at = 0;
    std::size_t foldedSize = 0;
    std::size_t diskSize = 0;
  };
  [[nodiscard]] std::string_view Folded(const Entry& e) const {
    return std::string_view(names_).substr(e.at, e.foldedSize);
  }
  [[nodiscard]] std::string_view OnDisk(const Entry& e) const {
    return std::string_view(names_).substr(e.at + e.foldedSize, e.diskSize);
  }

  // The entries named fileName, ignoring case.
  [[nodiscard]] std::pair<std::vector<Entry>::const_iterator, std::vector<Entry>::const_iterator>
  Named(std::string_view fileName) const;

  std::filesystem::path folder_;
  std::optional<std::filesystem::file_time_type> stamp_;
  bool settled_ = false;
  // All names in one buffer and the entries sorted by folded name (in listing order among
  // equals): a folder of thousands of files is listed without an allocation per file.
  std::string names_;
  std::vector<Entry> entries_;
};

// The last listing of each folder it was asked about, listed again once the folder's time
// has changed, and once more when a listing made too soon after a change could be settled. A
// folder's time can stay the same across changes made within one tick of the file system's clock,
// so whoever changes files in a folder drops its listings (Forget) or relists it.
class FolderIndex {
 public:
  [[nodiscard]] std::filesystem::path Resolve(const std::filesystem::path& folder,
                                              std::string_view fileName) {
    return Current(folder).Resolve(fileName);
  }
  // The kept listing when the folder's time is unchanged, otherwise a new one.
  [[nodiscard]] const FolderListing& Current(const std::filesystem::path& folder);
  // A new listing, kept for later.
  const FolderListing& Relist(const std::filesystem::path& folder);
  void Forget() { listings_.clear(); }

 private:
  std::unordered_map<std::string, FolderListing> listings_;
};

// A block that adds, removes or renames files in the listed folders: the index's listings
// are dropped when it is left, however it is left.
class ScopedFolderChanges {
 public:
  explicit ScopedFolderChanges(FolderIndex& index) : index_(index) {}
  ~ScopedFolderChanges() { index_.Forget(); }
  ScopedFolderChanges(const ScopedFolderChanges&) = delete;
  ScopedFolderChanges& operator=(const ScopedFolderChanges&) = delete;

 private:
  FolderIndex& index_;
};

}  // namespace tavrisk
