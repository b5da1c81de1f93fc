#pragma once
// One data folder of an update as it is staged: the live folder's entries as they are, except
// those the update replaces. The update first claims the names it writes (found without regard
// to case, as a data file is), then the rest of the live folder is linked in beside them.

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace tavrisk {

class StagedFolder {
 public:
  // Lists the live folder (FileReadError when it cannot be listed).
  StagedFolder(std::filesystem::path live, std::filesystem::path staged);

  // Where the update's file of that name (in the data files' code page) goes in the staged
  // folder: under the live entry's own name when one differs only in case. The live entry is
  // no longer kept. Throws FileWriteError when the name is a folder of the live folder.
  [[nodiscard]] std::filesystem::path Claim(std::string_view name);
  // The live file the name resolves to (as Claim does, without claiming it).
  [[nodiscard]] std::filesystem::path LiveFile(std::string_view name) const;
  // The permission bits of the live file a claimed name replaces (a replaced file keeps
  // them); nullopt for a new name.
  [[nodiscard]] std::optional<std::filesystem::perms> LivePermissions(std::string_view name) const;

  // How many live entries are still to be linked in.
  [[nodiscard]] std::size_t KeptCount() const;
  // Links every live entry not claimed into the staged folder (hard links; a copy where the
  // file system has none). progress() after each; false from it stops. False when stopped.
  // Throws FileWriteError.
  bool LinkKept(const std::function<bool()>& progress);

 private:
  struct Entry {
    std::string name;  // on disk
    bool folder = false;
    bool claimed = false;
    std::filesystem::perms permissions = std::filesystem::perms::unknown;
  };
  [[nodiscard]] const Entry* Find(std::string_view name) const;

  std::filesystem::path live_;
  std::filesystem::path staged_;
  std::vector<Entry> entries_;
  std::unordered_map<std::string, std::size_t> exact_;   // name on disk -> entry
  std::unordered_map<std::string, std::size_t> folded_;  // first entry of each folded name
};

}  // namespace tavrisk
