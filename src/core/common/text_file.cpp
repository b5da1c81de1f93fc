#include "core/common/text_file.hpp"

#include <fstream>
#include <iterator>

namespace tavrisk {

std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  std::size_t i = 0;
  while (i < text.size()) {
    const char c = text[i];
    if (c == '\r' || c == '\n') {
      lines.emplace_back(text.substr(start, i - start));
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      start = i + 1;
    }
    ++i;
  }
  if (start < text.size()) lines.emplace_back(text.substr(start));
  return lines;
}

std::string JoinLines(const std::vector<std::string>& lines) {
  std::size_t total = 0;
  for (const auto& line : lines) total += line.size() + 2;
  std::string out;
  out.reserve(total);
  for (const auto& line : lines) {
    out += line;
    out += "\r\n";
  }
  return out;
}

std::optional<std::string> ReadFileBytes(const fs::path& path) {
  // A folder that happens to carry a data file's name is not a file to read.
  std::error_code error;
  if (fs::is_directory(path, error)) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return std::nullopt;
  return bytes;
}

std::optional<std::vector<std::string>> ReadLines(const fs::path& path) {
  auto bytes = ReadFileBytes(path);
  if (!bytes) return std::nullopt;
  return SplitLines(*bytes);
}

void WriteLines(const fs::path& path, const std::vector<std::string>& lines, NewFileMode mode) {
  WriteFileWhole(path, JoinLines(lines), mode);
}

bool DeleteFileIfPresent(const fs::path& path) {
  std::error_code error;
  fs::remove(path, error);
  if (!error) return true;  // removed, or there was nothing to remove
  // A name whose folder is missing or is a file names no file either.
  std::error_code lookError;
  return fs::symlink_status(path, lookError).type() == fs::file_type::not_found;
}

}  // namespace tavrisk
