#pragma once
// "<app>_SITES.dat": one line a row, six fields joined by FieldSep — Site, Submit,
// Category1, Category2, Last Post, P.

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/text_file.hpp"
#include "engines/site_row.hpp"

namespace tavrisk {

using SavedRow = std::array<std::string, 6>;

// Fields after the last separator of a short line read as empty; a seventh and later are
// ignored.
[[nodiscard]] SavedRow ParseSiteListLine(std::string_view line);
[[nodiscard]] std::string SiteListLine(const SiteRow& row);
// Which file is under the list's name, and how it was when last seen: another process's write
// (a new file renamed over the list, or the same file written again) gives another stamp.
struct ListFileStamp {
  unsigned long long device = 0;
  unsigned long long inode = 0;
  long long size = 0;
  long long modifiedNs = 0;
  bool operator==(const ListFileStamp&) const = default;
};
// Nothing when there is no file of that name.
[[nodiscard]] std::optional<ListFileStamp> StampOfListFile(const std::filesystem::path& file);

// The lines a list of these rows is written as.
[[nodiscard]] std::vector<std::string> SiteListLines(const std::vector<SiteRow>& rows);
// Nothing is written for no rows. Throws FileWriteError.
void WriteSiteList(const std::filesystem::path& file, const std::vector<SiteRow>& rows,
                   Durability durability = Durability::Durable);

}  // namespace tavrisk
