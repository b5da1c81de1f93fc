/*
 * Turns rows into the lines of the saved list and splits such lines back into text fields. Writing
 * goes from WriteSiteList through SiteListLines to SiteListLine, while StampOfListFile lets a
 * caller notice that the file was replaced or rewritten.
 */
#include "sitelist/site_list_file.hpp"

#include <sys/stat.h>

#include "common/text_file.hpp"

namespace tavrisk {

SavedRow ParseSiteListLine(std::string_view line) {
  SavedRow fields;
  std::size_t field = 0;
  std::size_t start = 0;
  // "A", separator, "New" fills fields 0 and 1 and leaves the other four empty. After the sixth
  // field the loop stops, whatever follows.
  while (field < fields.size()) {
    const auto sep = line.find(FieldSep, start);
    fields[field++] = std::string(
        line.substr(start, sep == std::string_view::npos ? std::string_view::npos : sep - start));
    if (sep == std::string_view::npos) break;
    start = sep + 1;
  }
  return fields;
}

// The field order must match what readers of SavedRow expect, since the lines carry no field
// names.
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

std::optional<ListFileStamp> StampOfListFile(const std::filesystem::path& file) {
  struct stat info {};
  if (::stat(file.c_str(), &info) != 0) return std::nullopt;
  // Seconds and nanoseconds become one number: 2 s and 5 ns give 2000000005.
  return ListFileStamp{
      static_cast<unsigned long long>(info.st_dev), static_cast<unsigned long long>(info.st_ino),
      static_cast<long long>(info.st_size),
      static_cast<long long>(info.st_mtim.tv_sec) * 1000000000LL + info.st_mtim.tv_nsec};
}

std::vector<std::string> SiteListLines(const std::vector<SiteRow>& rows) {
  std::vector<std::string> lines;
  lines.reserve(rows.size());
  for (const SiteRow& row : rows) lines.push_back(SiteListLine(row));
  return lines;
}

void WriteSiteList(const std::filesystem::path& file, const std::vector<SiteRow>& rows,
                   Durability durability) {
  // An existing file keeps its content when there are no rows.
  if (rows.empty()) return;
  WriteLines(file, SiteListLines(rows), NewFileMode::Default, durability);
}

}  // namespace tavrisk
