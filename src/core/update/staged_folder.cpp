/*
 * Reads the live folder's listing once, in the constructor, and answers from that list afterwards,
 * so files that appear later are not seen. Find resolves a name against the list, and Claim marks
 * the entry found as replaced and returns the path to write. LinkKept then brings in the files
 * left unmarked, so claims must come first: a name claimed later would already have a link in the
 * staged folder that shares its data with the live file. Subfolders are neither claimed nor
 * linked.
 */
#include "update/staged_folder.hpp"

#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <utility>

#include "common/cp1252.hpp"
#include "common/file_error.hpp"

namespace tavrisk {

namespace fs = std::filesystem;

StagedFolder::StagedFolder(fs::path live, fs::path staged)
    : live_(std::move(live)), staged_(std::move(staged)) {
  std::error_code error;
  // A failure to open or to advance ends the loop with error set, and the check below it throws,
  // so a partial listing never passes for the whole folder.
  for (fs::directory_iterator it(live_, error), end; !error && it != end; it.increment(error)) {
    std::error_code kind;
    Entry entry;
    entry.name = it->path().filename().string();
    // symlink_status does not follow links: a link to a folder counts as a file here and can be
    // claimed or linked.
    entry.folder = it->symlink_status(kind).type() == fs::file_type::directory;
    exact_.emplace(entry.name, entries_.size());
    // Only a name the code page can hold is found by another case ("??" must not find a file
    // named in other letters).
    if (const auto name = Utf8ToCp1252Exactly(entry.name))
      folded_.emplace(ToLowerCase(*name), entries_.size());
    entries_.push_back(std::move(entry));
  }
  if (error) throw FileReadError(live_, error.value());
}

const StagedFolder::Entry* StagedFolder::Find(std::string_view name) const {
  // With both "Sites.txt" and "sites.txt" on disk each exact name finds its own entry; only
  // another spelling, such as "SITES.TXT", falls through to the folded names.
  if (const auto exact = exact_.find(Cp1252ToUtf8(name)); exact != exact_.end())
    return &entries_[exact->second];
  if (const auto folded = folded_.find(ToLowerCase(name)); folded != folded_.end())
    return &entries_[folded->second];
  return nullptr;
}

fs::path StagedFolder::Claim(std::string_view name) {
  const Entry* found = Find(name);
  if (!found) return staged_ / Cp1252ToUtf8(name);
  if (found->folder) throw FileWriteError(live_ / found->name, EISDIR);
  Entry& entry = entries_[static_cast<std::size_t>(found - entries_.data())];
  // The live permissions are read at the first claim only; claiming the name again gives the same
  // path.
  if (!entry.claimed) {
    std::error_code error;
    entry.permissions = fs::status(live_ / entry.name, error).permissions();
    if (error) entry.permissions = fs::perms::unknown;
    entry.claimed = true;
  }
  return staged_ / entry.name;
}

fs::path StagedFolder::LiveFile(std::string_view name) const {
  const Entry* found = Find(name);
  return live_ / (found ? found->name : Cp1252ToUtf8(name));
}

std::optional<fs::perms> StagedFolder::LivePermissions(std::string_view name) const {
  const Entry* found = Find(name);
  if (!found || !found->claimed || found->permissions == fs::perms::unknown) return std::nullopt;
  return found->permissions;
}

std::size_t StagedFolder::KeptCount() const {
  std::size_t count = 0;
  // The condition matches the skip in LinkKept, so a full run there calls progress this many
  // times.
  for (const Entry& entry : entries_) count += !entry.folder && !entry.claimed;
  return count;
}

bool StagedFolder::LinkKept(const std::function<bool()>& progress) {
  for (const Entry& entry : entries_) {
    if (entry.folder || entry.claimed) continue;
    const fs::path from = live_ / entry.name;
    const fs::path to = staged_ / entry.name;
    // A link is the entry itself, a symbolic link included; only a file system without hard
    // links (or at their limit) gets a copy.
    if (::link(from.c_str(), to.c_str()) != 0) {
      // Saved at once, because later calls may change errno.
      const int reason = errno;
      if (reason != EXDEV && reason != EPERM && reason != EMLINK && reason != ENOTSUP)
        throw FileWriteError(to, reason);
      std::error_code error;
      fs::copy(from, to, fs::copy_options::copy_symlinks, error);
      if (error) throw FileWriteError(to, error.value());
    }
    if (progress && !progress()) return false;
  }
  return true;
}

}  // namespace tavrisk
