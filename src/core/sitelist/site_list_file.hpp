#pragma once
// "<app>_SITES.dat": one line a row, six fields joined by FieldSep — Site, Submit,
// Category1, Category2, Last Post, P.

#include <array>
#include <filesystem>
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
// Nothing is written for no rows. Throws FileWriteError.
void WriteSiteList(const std::filesystem::path& file, const std::vector<SiteRow>& rows,
                   Durability durability = Durability::Durable);

}  // namespace tavrisk
