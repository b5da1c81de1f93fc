#include "common/file_error.hpp"

#include <cstring>

#include "common/cp1252.hpp"
#include "common/user_text.hpp"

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
    : FileError(path, FillText(UserText("Unable to write the file %1"), {Shown(path)})) {}

FileWriteError::FileWriteError(const std::filesystem::path& path, int errorNumber)
    : FileError(path, FillText(UserText("Unable to write the file %1: %2"),
                               {Shown(path), SystemReason(errorNumber)})),
      errorNumber_(errorNumber) {}

FileReadError::FileReadError(const std::filesystem::path& path)
    : FileError(path, FillText(UserText("The file %1 is too large to read."), {Shown(path)})) {}

FileReadError::FileReadError(const std::filesystem::path& path, int errorNumber)
    : FileError(path, errorNumber != 0
                          ? FillText(UserText("Unable to read the file %1: %2"),
                                     {Shown(path), SystemReason(errorNumber)})
                          : FillText(UserText("Unable to read the file %1"), {Shown(path)})) {}

FileReadError::FileReadError(const std::filesystem::path& path, const std::string& reason)
    : FileError(path, FillText(UserText("Unable to read the file %1: %2"), {Shown(path), reason})) {
}

}  // namespace tavrisk
