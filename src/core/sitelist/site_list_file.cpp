#include "sitelist/site_list_file.hpp"

#include "common/text_file.hpp"

namespace tavrisk {

SavedRow ParseSiteListLine(std::string_view line) {
  SavedRow fields;
  std::size_t field = 0;
  std::size_t start = 0;
  while (field < fields.size()) {
    const auto sep = line.find(FieldSep, start);
    fields[field++] = std::string(
        line.substr(start, sep == std::string_view::npos ? std::string_view::npos : sep - start));
    if (sep == std::string_view::npos) break;
    start = sep + 1;
  }
  return fields;
}

std::string SiteListLine(const SiteRow& row) {
  std::string line = row.Site;
  for (std::string_view field :
       {std::string_view(SubmitText(row.Submit)), std::string_view(row.Category1),
        std::string_view(row.Category2), std::string_view(row.LastPost),
        std::string_view(YesNoText(row.P))}) {
    line += FieldSep;
    line += field;
  }
  return line;
}

void WriteSiteList(const std::filesystem::path& file, const std::vector<SiteRow>& rows,
                   Durability durability) {
  if (rows.empty()) return;
  std::vector<std::string> lines;
  lines.reserve(rows.size());
  for (const SiteRow& row : rows) lines.push_back(SiteListLine(row));
  WriteLines(file, lines, NewFileMode::Default, durability);
}

}  // namespace tavrisk
