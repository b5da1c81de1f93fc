/*
 * Turns a site's category file into the display texts to pick from, in file order, or nullopt when
 * there is no list to offer.
 */
#include "sitelist/category_list.hpp"

#include "common/file_names.hpp"
#include "common/text_file.hpp"
#include "engines/eng_build.hpp"

namespace tavrisk {

std::optional<std::vector<std::string>> RowCategoryList(const CategoryFileFinder& find,
                                                        const std::string& site, const char* suffix,
                                                        const std::string& current) {
  if (current == "N/A" || !IsValidFileStem(site)) return std::nullopt;
  std::optional<std::vector<std::string>> lines;
  try {
    lines = ReadLines(find(site + suffix));
  } catch (const std::exception&) {
    return std::nullopt;  // a list too large to be one offers nothing to pick
  }
  // A list that was read but has no lines gives an empty vector, not nullopt, so callers can tell
  // the two apart.
  if (!lines) return std::nullopt;
  std::vector<std::string> items;
  items.reserve(lines->size());
  for (const std::string& line : *lines) items.push_back(TEngBuild::CategoryDisplay(line));
  return items;
}

}  // namespace tavrisk
