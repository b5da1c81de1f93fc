#include "update/catalogue_swap.hpp"

#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <exception>
#include <stdexcept>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "common/cp1252.hpp"
#include "common/data_home_lock.hpp"
#include "common/file_error.hpp"
#include "common/text_file.hpp"
#include "common/user_text.hpp"

namespace tavrisk {

namespace fs = std::filesystem;

namespace {

bool Exists(const fs::path& path) {
  std::error_code error;
  return fs::symlink_status(path, error).type() != fs::file_type::not_found;
}

void Rename(const fs::path& from, const fs::path& to) {
  std::error_code error;
  fs::rename(from, to, error);
  if (error) throw FileWriteError(to, error.value());
}

void RemoveAll(const fs::path& path) {
  std::error_code error;
  fs::remove_all(path, error);
  if (error) throw FileWriteError(path, error.value());
}

// Moves the subfolders of the old folder (the updates folder, anything of the user's) into
// the new one; a name the new folder already has stays where it is.
void MoveSubfolders(const fs::path& old, const fs::path& staged) {
  std::vector<fs::path> folders;
  std::error_code error;
  for (fs::directory_iterator it(old, error), end; !error && it != end; it.increment(error)) {
    std::error_code kind;
    if (it->symlink_status(kind).type() == fs::file_type::directory) folders.push_back(it->path());
  }
  if (error) throw FileWriteError(old, error.value());
  for (const fs::path& folder : folders)
    if (!Exists(staged / folder.filename())) Rename(folder, staged / folder.filename());
}

// Step 3 for one live folder, from wherever an earlier try stopped.
void SwapIn(const fs::path& ready, const fs::path& live) {
  const fs::path staged = ready / live.filename();
  const fs::path old = ready / ("old-" + live.filename().string());
  if (!Exists(staged)) return;  // moved in already
  if (Exists(live)) {
    if (Exists(old)) {
      // Both: a start-up made an empty folder after the crash; anything else is not ours to
      // throw away.
      std::error_code error;
      if (!fs::is_empty(live, error) || error) throw FileWriteError(live, EEXIST);
      RemoveAll(live);
    } else {
      Rename(live, old);
    }
  }
  if (Exists(old)) MoveSubfolders(old, staged);
  Rename(staged, live);
}

void SwapInReadyFolder(const DataPaths& paths) {
  const fs::path ready = paths.program / kUpdateReadyFolder;
  SwapIn(ready, paths.sites);
  SwapIn(ready, paths.cat);
  SyncFileSystemOf(paths.program);
  // A name no other swap took, this process's or another's.
  static std::atomic<unsigned> swaps{0};
  const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
  Rename(ready, paths.program / (kOldCataloguePrefix + std::to_string(::getpid()) + "-" +
                                 std::to_string(stamp) + "-" + std::to_string(++swaps)));
}

// The swap renames whole folders, so the live ones must be real folders of the home's own file
// system: a link would be replaced by a folder and its target left stale.
void CheckSwappable(const DataPaths& paths) {
  struct stat home {};
  if (::stat(paths.program.c_str(), &home) != 0) throw FileWriteError(paths.program, errno);
  for (const fs::path* folder : {&paths.sites, &paths.cat}) {
    struct stat live {};
    if (::lstat(folder->c_str(), &live) != 0) throw FileWriteError(*folder, errno);
    if (!S_ISDIR(live.st_mode) || live.st_dev != home.st_dev)
      throw std::runtime_error(FillText(
          UserText("The folder %1 is a link or lies on another file system than the data home: "
                   "an update replaces it whole, which it can only do inside the data home. Make "
                   "it a folder of the data home to update it."),
          {Utf8ToCp1252(folder->string())}));
  }
}

}  // namespace

CatalogueStaging::CatalogueStaging(const DataPaths& paths) : paths_(paths) {
  CheckSwappable(paths);
  staged_.root = paths.program / kUpdateStagingFolder;
  staged_.sites = staged_.root / paths.sites.filename();
  staged_.cat = staged_.root / paths.cat.filename();
  staged_.unpacked = staged_.root / "unpacked";
  RemoveAll(staged_.root);
  for (const fs::path* folder : {&staged_.root, &staged_.sites, &staged_.cat, &staged_.unpacked}) {
    std::error_code error;
    fs::create_directory(*folder, error);
    if (error) throw FileWriteError(*folder, error.value());
  }
  // The new folders are as open, or as private, as the ones they replace.
  for (const auto& [live, staged] :
       {std::pair{&paths.sites, &staged_.sites}, {&paths.cat, &staged_.cat}}) {
    std::error_code error;
    fs::permissions(*staged, fs::status(*live).permissions(), error);
    if (error) throw FileWriteError(*staged, error.value());
  }
}

CatalogueStaging::~CatalogueStaging() {
  if (committed_) return;
  std::error_code ignored;
  fs::remove_all(staged_.root, ignored);
}

void CatalogueStaging::Commit() {
  // What was staged reaches the disk before the rename that makes it the update.
  SyncFileSystemOf(staged_.root);
  RemoveAll(staged_.unpacked);
  Rename(staged_.root, paths_.program / kUpdateReadyFolder);
  committed_ = true;
  SwapInReadyFolder(paths_);
}

bool FinishInterruptedUpdate(const DataPaths& paths) {
  if (Exists(paths.program / kUpdateStagingFolder)) RemoveAll(paths.program / kUpdateStagingFolder);
  if (!Exists(paths.program / kUpdateReadyFolder)) return false;
  SwapInReadyFolder(paths);
  return true;
}

void RemoveOldCatalogues(const DataPaths& paths) {
  std::vector<fs::path> old;
  std::error_code error;
  for (fs::directory_iterator it(paths.program, error), end; !error && it != end;
       it.increment(error))
    if (it->path().filename().string().starts_with(kOldCataloguePrefix)) old.push_back(it->path());
  for (const fs::path& folder : old) {
    std::error_code ignored;
    fs::remove_all(folder, ignored);
  }
}

std::string FinishInterruptedUpdateAtStart(const DataPaths& paths) {
  // Most starts find nothing and take no lock.
  if (!Exists(paths.program / kUpdateStagingFolder) && !Exists(paths.program / kUpdateReadyFolder))
    return {};
  try {
    const DataHomeLock lock(paths.program, "the end of a data file update",
                            std::chrono::milliseconds(0));
    (void)FinishInterruptedUpdate(paths);
  } catch (const DataHomeBusy&) {
    // The other process's update is under way and finishes itself.
  } catch (const std::exception& failure) {
    return std::string("The data file update that was cut short could not be finished: ") +
           failure.what();
  }
  return {};
}

}  // namespace tavrisk
