#include "common/file_error.hpp"

#include <cstring>

#include "common/cp1252.hpp"

namespace tavrisk {

namespace {
// Messages are shown in the data files' code page; file names on disk are UTF-8.
std::string Shown(const std::filesystem::path& path) {
  return Utf8ToCp1252(path.string());
}
}  // namespace

std::string SystemReason(int errorNumber) {
  // strerror would follow the user's locale and its encoding; the untranslated text is plain
  // ASCII and so fits any message.
  if (const char* text = ::strerrordesc_np(errorNumber)) return text;
  return "error " + std::to_string(errorNumber);
}

FileWriteError::FileWriteError(const std::filesystem::path& path)
    : FileError(path, "Unable to write the file " + Shown(path)) {}

FileWriteError::FileWriteError(const std::filesystem::path& path, int errorNumber)
    : FileError(path, "Unable to write the file " + Shown(path) + ": " + SystemReason(errorNumber)),
      errorNumber_(errorNumber) {}

FileReadError::FileReadError(const std::filesystem::path& path)
    : FileError(path, "The file " + Shown(path) + " is too large to read.") {}

FileReadError::FileReadError(const std::filesystem::path& path, int errorNumber)
    : FileError(path, "Unable to read the file " + Shown(path) +
                          (errorNumber != 0 ? ": " + SystemReason(errorNumber) : std::string())) {}

FileReadError::FileReadError(const std::filesystem::path& path, const std::string& reason)
    : FileError(path, "Unable to read the file " + Shown(path) + ": " + reason) {}

}  // namespace tavrisk
