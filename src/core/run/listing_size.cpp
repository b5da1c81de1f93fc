#include "run/listing_size.hpp"

#include <algorithm>
#include <charconv>
#include <string>
#include <vector>

namespace tavrisk {

namespace {
constexpr std::size_t kSizeColumn = 29;  // the listing's size: 9 characters from the 30th
constexpr std::size_t kSizeWidth = 9;
constexpr std::size_t kUnixFields = 9;

char Upper(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

bool SameIgnoringCase(char a, char b) {
  return Upper(a) == Upper(b);
}

bool ContainsIgnoringCase(std::string_view text, std::string_view part) {
  return std::search(text.begin(), text.end(), part.begin(), part.end(), SameIgnoringCase) !=
         text.end();
}

// Many servers (vsftpd among them) list a file by its own name, without the path it was asked
// for: a line ending in a blank and that name names the file.
bool EndsWithOwnName(std::string_view entry, std::string_view remoteFile) {
  const std::size_t slash = remoteFile.find_last_of('/');
  const std::string_view name =
      slash == std::string_view::npos ? remoteFile : remoteFile.substr(slash + 1);
  if (name.empty() || entry.size() <= name.size()) return false;
  const std::string_view tail = entry.substr(entry.size() - name.size());
  return entry[entry.size() - name.size() - 1] == ' ' &&
         std::equal(tail.begin(), tail.end(), name.begin(), SameIgnoringCase);
}

std::string SizeField(std::string_view entry) {
  std::vector<std::string_view> fields;
  std::size_t at = 0;
  while (at < entry.size() && fields.size() < kUnixFields) {
    const auto start = entry.find_first_not_of(' ', at);
    if (start == std::string_view::npos) break;
    const auto end = entry.find(' ', start);
    fields.push_back(entry.substr(start, end == std::string_view::npos ? end : end - start));
    at = end == std::string_view::npos ? entry.size() : end;
  }
  if (fields.size() >= kUnixFields && !fields[0].empty() &&
      (fields[0][0] == '-' || fields[0][0] == 'd'))
    return std::string(fields[4]);
  if (entry.size() <= kSizeColumn) return {};
  std::string digits;
  for (const char c : entry.substr(kSizeColumn, kSizeWidth))
    if (c != ' ') digits += c;
  return digits;
}
}  // namespace

std::optional<std::uintmax_t> ListedFileSize(std::string_view entry, std::string_view remoteFile) {
  if (!ContainsIgnoringCase(entry, remoteFile) && !EndsWithOwnName(entry, remoteFile))
    return std::nullopt;
  const std::string digits = SizeField(entry);
  if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos)
    return std::nullopt;
  // A size too large for any file is no size.
  std::uintmax_t size = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), size);
  if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  return size;
}

}  // namespace tavrisk
