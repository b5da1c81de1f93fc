#pragma once
// 8-bit text files of CR LF lines, written whole (temporary file, then rename).

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tavrisk {

namespace fs = std::filesystem;

// A file that could not be written; what() names the file.
class FileWriteError : public std::runtime_error {
 public:
  explicit FileWriteError(const fs::path& path);
  [[nodiscard]] const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

// Splits at CR, LF or CR LF; a break at the very end starts no extra empty line.
[[nodiscard]] std::vector<std::string> SplitLines(std::string_view text);
// Each line followed by CR LF, the last one too.
[[nodiscard]] std::string JoinLines(const std::vector<std::string>& lines);

// nullopt when the file is missing or cannot be read.
[[nodiscard]] std::optional<std::string> ReadFileBytes(const fs::path& path);
[[nodiscard]] std::optional<std::vector<std::string>> ReadLines(const fs::path& path);

// Writes the bytes beside the target, then renames over it. Throws FileWriteError.
void WriteFileWhole(const fs::path& path, std::string_view bytes);
void WriteLines(const fs::path& path, const std::vector<std::string>& lines);

// Deletes a file; a file that does not exist is not an error. False when it stays.
bool DeleteFileIfPresent(const fs::path& path);

}  // namespace tavrisk
