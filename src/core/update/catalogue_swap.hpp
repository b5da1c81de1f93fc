#pragma once
// The new site and category folders of a data file update are built in a staging folder of
// the data home and swapped in with a few renames, so an update is installed whole or not at
// all, a crash included:
//   1. ".tavrisk-update-staging/" receives "sites/" and "cat/" whole (the files kept from the
//      current folders hard-linked, the archive's written without a flush each), then one
//      flush of the file system;
//   2. the staging folder is renamed ".tavrisk-update-ready/": from here on the update is
//      finished, never undone;
//   3. each live folder moves into it as "old-sites/" or "old-cat/", its subfolders (the
//      updates folder among them) move into the new folder, the new folder moves in, one
//      more flush, and the ready folder, now holding the old files, is renamed
//      ".tavrisk-update-old-…" for RemoveOldCatalogues (freeing thousands of files that have
//      reached the disk takes seconds, which no one needs to wait for).
// FinishInterruptedUpdate, run before the next start-up and the next update, removes a
// staging folder (an update that never got to step 2) and finishes step 3 from wherever a
// crash left it.

#include <filesystem>

#include "common/data_paths.hpp"

namespace tavrisk {

inline constexpr const char* kUpdateStagingFolder = ".tavrisk-update-staging";
inline constexpr const char* kUpdateReadyFolder = ".tavrisk-update-ready";
inline constexpr const char* kOldCataloguePrefix = ".tavrisk-update-old-";

// The folders of the staging area, made by CatalogueStaging.
struct StagingPaths {
  std::filesystem::path root;      // <home>/.tavrisk-update-staging
  std::filesystem::path sites;     // the new sites folder
  std::filesystem::path cat;       // the new category folder
  std::filesystem::path unpacked;  // the archive's members before they take their place
};

// A new, empty staging area (a stale one from a killed update removed first); removed again
// when it goes out of scope without being committed. Throws FileWriteError, and
// std::runtime_error when the sites or category folder is a link or on another file system
// than the home (it cannot be swapped by a rename).
class CatalogueStaging {
 public:
  explicit CatalogueStaging(const DataPaths& paths);
  ~CatalogueStaging();
  CatalogueStaging(const CatalogueStaging&) = delete;
  CatalogueStaging& operator=(const CatalogueStaging&) = delete;

  [[nodiscard]] const StagingPaths& Paths() const { return staged_; }
  // Steps 1 (the flush) to 3: from its first rename on the update is installed, even when a
  // later step throws (FileWriteError); the next FinishInterruptedUpdate completes it then.
  void Commit();
  // Whether Commit got as far as its first rename.
  [[nodiscard]] bool Committed() const { return committed_; }

 private:
  const DataPaths& paths_;
  StagingPaths staged_;
  bool committed_ = false;
};

// What a crash left of an earlier update, put right (see above). True when there was a swap
// to finish. Throws FileWriteError when it cannot be.
bool FinishInterruptedUpdate(const DataPaths& paths);

// Removes the old catalogues that swaps left in the home; what cannot be removed stays for the
// next time. Never throws; safe beside another process doing the same.
void RemoveOldCatalogues(const DataPaths& paths);

// Start-up's part of it: only when another process holds no lock of the home (it could be in
// the middle of its own update). A failure is given as its text, empty otherwise.
[[nodiscard]] std::string FinishInterruptedUpdateAtStart(const DataPaths& paths);

}  // namespace tavrisk
