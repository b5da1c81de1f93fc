#pragma once
// A site's category list as the Sites tab offers it for a row: the display texts of
// "<site> Cat1.cat" or "<site> Cat2.cat", when the row has that category at all.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tavrisk {

// Finds a file of the category folder by name (letter case ignored).
using CategoryFileFinder = std::function<std::filesystem::path(const std::string& fileName)>;

// The display texts in file order; nullopt when the row's category is "N/A", the site's name
// cannot name a file, or the list is missing or cannot be read: then there is nothing to pick.
// suffix: " Cat1.cat" or " Cat2.cat".
[[nodiscard]] std::optional<std::vector<std::string>> RowCategoryList(
    const CategoryFileFinder& find, const std::string& site, const char* suffix,
    const std::string& current);

}  // namespace tavrisk
