#include "common/file_names.hpp"

#include <algorithm>

#include "common/cp1252.hpp"
#include "common/user_text.hpp"

namespace tavrisk {

namespace fs = std::filesystem;

bool IsValidFileStem(std::string_view name) {
  if (name.empty() || name.size() > kMaxFileStemBytes) return false;
  if (name.find("..") != std::string_view::npos) return false;
  for (const char c : name) {
    const auto b = static_cast<unsigned char>(c);
    if (b < 32 || b == 127 || c == '/' || c == '\\' || c == ':') return false;
  }
  return true;
}

std::string InvalidNameMessage(std::string_view what) {
  return FillText(UserText("The %1 name cannot be used as a file name: it may not hold \\, /, :, "
                           "\"..\" or control characters."),
                  {what});
}

std::string NameTooLongMessage(std::string_view what) {
  return FillText(UserText("The %1 name is too long: a name may hold at most %2 characters."),
                  {what, std::to_string(kMaxFileStemBytes)});
}

fs::path ResolveDataFile(const fs::path& folder, std::string_view fileName) {
  const std::string utf8Name = Cp1252ToUtf8(fileName);
  fs::path exact = folder / utf8Name;
  std::error_code error;
  if (fs::exists(exact, error)) return exact;
  // Letters that differ only in case are both ASCII or both not: a plain ASCII name is matched
  // only by an entry of as many bytes, and the others are passed over unconverted (a sites
  // folder holds thousands of files).
  const bool ascii = std::all_of(fileName.begin(), fileName.end(),
                                 [](char c) { return static_cast<unsigned char>(c) < 0x80; });
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    const std::string& native = it->path().native();
    const std::size_t slash = native.rfind('/');
    const std::string_view name =
        std::string_view(native).substr(slash == std::string::npos ? 0 : slash + 1);
    if (ascii && name.size() != fileName.size()) continue;
    // Only a name the code page can hold: "??" must not find a file named in other letters.
    const auto entry = Utf8ToCp1252Exactly(name);
    if (entry && EqualsIgnoreCase(*entry, fileName)) return it->path();
  }
  return exact;
}

}  // namespace tavrisk
