#include "common/text_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <system_error>

#include "common/unique_fd.hpp"
#include "common/user_text.hpp"

namespace tavrisk {

namespace {
constexpr const char* kLinkToNothing = UserText("it is a link to a file that does not exist");
constexpr const char* kNotAFile = UserText("it is not a regular file");
}  // namespace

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
  // Only a name that leads to nothing is a missing file. Anything else under the name (a
  // folder, a link to nothing, a file the user may not read) is an error: read as missing it
  // would give empty lists or defaults, and the next save would write them over it.
  struct stat entry {};
  if (::lstat(path.c_str(), &entry) != 0) {
    // A folder on the way that is missing or is a file names no file either.
    if (errno == ENOENT || errno == ENOTDIR) return std::nullopt;
    throw FileReadError(path, errno);
  }
  // Looked at before opening, since opening some devices already does something. A folder,
  // pipe or device carrying a data file's name is not a file to read.
  struct stat target {};
  if (::stat(path.c_str(), &target) != 0) {
    if (errno == ENOENT) throw FileReadError(path, std::string(kLinkToNothing));
    throw FileReadError(path, errno);
  }
  if (S_ISDIR(target.st_mode)) throw FileReadError(path, EISDIR);
  if (!S_ISREG(target.st_mode)) throw FileReadError(path, std::string(kNotAFile));
  // Whatever took the file's place since is opened without waiting (a pipe without a writer)
  // and looked at again on the opened descriptor, which is what is read.
  const UniqueFd fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (!fd.valid()) {
    if (errno == ENOENT) return std::nullopt;  // removed since
    throw FileReadError(path, errno);
  }
  struct stat info {};
  if (::fstat(fd.get(), &info) != 0) throw FileReadError(path, errno);
  if (!S_ISREG(info.st_mode)) throw FileReadError(path, std::string(kNotAFile));
  if (static_cast<std::uintmax_t>(info.st_size) > kMaxDataFileBytes) throw FileReadError(path);

  // Read straight into the text, sized one byte over the file; a file that grows meanwhile
  // is read on in larger steps.
  const auto size = static_cast<std::size_t>(info.st_size);
  std::string bytes(size + 1, '\0');
  std::size_t used = 0;
  for (;;) {
    if (used == bytes.size())
      bytes.resize(std::min(used * 2, static_cast<std::size_t>(kMaxDataFileBytes) + 1));
    const std::size_t wanted = bytes.size() - used;
    const ssize_t n = ::read(fd.get(), bytes.data() + used, wanted);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) throw FileReadError(path, errno);  // a failed read is no end of the file
    if (n == 0) break;
    used += static_cast<std::size_t>(n);
    // The file may grow while it is read.
    if (used > kMaxDataFileBytes) throw FileReadError(path);
    // A regular file reads short where it ends: stopping short exactly at the size it had
    // when opened is its end, without one more call to see it.
    if (used == size && static_cast<std::size_t>(n) < wanted) break;
  }
  bytes.resize(used);
  return bytes;
}

std::optional<std::vector<std::string>> ReadLines(const fs::path& path) {
  auto bytes = ReadFileBytes(path);
  if (!bytes) return std::nullopt;
  return SplitLines(*bytes);
}

void WriteLines(const fs::path& path, const std::vector<std::string>& lines, NewFileMode mode,
                Durability durability) {
  WriteFileWhole(path, JoinLines(lines), mode, durability);
}

bool InstallFileIfMissing(const fs::path& path, std::string_view bytes, NewFileMode mode) {
  std::error_code error;
  if (fs::exists(path, error)) return false;
  fs::create_directories(path.parent_path(), error);  // a folder still missing fails the write
  WriteFileWhole(path, bytes, mode, Durability::Replaced);
  return true;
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
