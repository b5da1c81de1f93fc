#include "common/folder_index.hpp"

#include <dirent.h>

#include <algorithm>
#include <chrono>
#include <memory>

#include "common/cp1252.hpp"

namespace tavrisk {

namespace fs = std::filesystem;

namespace {
struct CloseDir {
  void operator()(DIR* dir) const { ::closedir(dir); }
};

// Longer than any step of the clock that stamps a folder's changes (a tick, at most 10 ms on
// Linux): a change later than that cannot carry the time the folder had when it was listed.
constexpr std::chrono::milliseconds kSettledAfter{50};

bool SettledSince(const fs::file_time_type& stamp) {
  return fs::file_time_type::clock::now() - stamp > kSettledAfter;
}

bool IsAscii(std::string_view text) {
  return std::all_of(text.begin(), text.end(),
                     [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}
}  // namespace

void VisitFolderNames(const fs::path& folder, const std::function<bool(std::string_view)>& visit) {
  // readdir gives bare names; a directory_iterator would build a path for each of the
  // thousands of entries.
  const std::unique_ptr<DIR, CloseDir> dir(::opendir(folder.c_str()));
  if (!dir) return;
  while (const dirent* entry = ::readdir(dir.get())) {
    const std::string_view name = entry->d_name;
    if (name == "." || name == "..") continue;
    if (!visit(name)) return;
  }
}

FolderListing::FolderListing(const fs::path& folder) : folder_(folder) {
  // Taken before the listing: a change while listing leaves a newer time on the folder, so
  // FolderIndex lists it again.
  std::error_code error;
  const fs::file_time_type stamp = fs::last_write_time(folder, error);
  if (error) return;
  stamp_ = stamp;
  const bool settled = SettledSince(stamp);
  VisitFolderNames(folder, [this](std::string_view onDisk) {
    Entry e{names_.size(), 0, onDisk.size()};
    if (IsAscii(onDisk)) {
      // ASCII is the same in UTF-8 and in the code page.
      for (const char c : onDisk) names_ += FoldCase(c);
    } else {
      // Only a name the code page can hold: "??" must not find a file named in other letters.
      const auto name = Utf8ToCp1252Exactly(onDisk);
      if (!name) return true;
      for (const char c : *name) names_ += FoldCase(c);
    }
    e.foldedSize = names_.size() - e.at;
    names_ += onDisk;
    entries_.push_back(e);
    return true;
  });
  std::stable_sort(entries_.begin(), entries_.end(),
                   [this](const Entry& a, const Entry& b) { return Folded(a) < Folded(b); });
  settled_ = settled;
}

std::pair<std::vector<FolderListing::Entry>::const_iterator,
          std::vector<FolderListing::Entry>::const_iterator>
FolderListing::Named(std::string_view fileName) const {
  const std::string folded = ToLowerCase(fileName);
  const auto first =
      std::lower_bound(entries_.begin(), entries_.end(), std::string_view(folded),
                       [this](const Entry& e, std::string_view key) { return Folded(e) < key; });
  const auto last =
      std::upper_bound(first, entries_.end(), std::string_view(folded),
                       [this](std::string_view key, const Entry& e) { return key < Folded(e); });
  return {first, last};
}

bool FolderListing::SurelyMissing(std::string_view fileName) const {
  if (!settled_) return false;
  const auto [first, last] = Named(fileName);
  return first == last;
}

fs::path FolderListing::Resolve(std::string_view fileName) const {
  const auto [first, last] = Named(fileName);
  if (first == last) return folder_ / Cp1252ToUtf8(fileName);
  if (last - first > 1) {
    // As ResolveDataFile: the name as given wins over its other spellings.
    const std::string exact = Cp1252ToUtf8(fileName);
    for (auto it = first; it != last; ++it)
      if (OnDisk(*it) == exact) return folder_ / exact;
  }
  return folder_ / std::string(OnDisk(*first));
}

const FolderListing& FolderIndex::Current(const fs::path& folder) {
  const auto kept = listings_.find(folder.string());
  if (kept != listings_.end() && kept->second.Stamp()) {
    // A folder's time changes whenever an entry is added, removed or renamed.
    std::error_code error;
    const fs::file_time_type stamp = fs::last_write_time(folder, error);
    // A listing made too soon after the folder's last change is made again once it can be
    // settled, so that it knows what is missing.
    if (!error && stamp == *kept->second.Stamp() &&
        (kept->second.Settled() || !SettledSince(stamp)))
      return kept->second;
  }
  return Relist(folder);
}

const FolderListing& FolderIndex::Relist(const fs::path& folder) {
  FolderListing& listing = listings_[folder.string()];
  listing = FolderListing(folder);
  return listing;
}

}  // namespace tavrisk
