#include "reports/file_url.hpp"

#include <system_error>

namespace tavrisk {

namespace fs = std::filesystem;

namespace {
bool KeptAsIs(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '.' || c == '_' || c == '~' || c == '/';
}
}  // namespace

std::string MakeFileUrl(const fs::path& path) {
  std::error_code error;
  fs::path absolute = fs::absolute(path, error);
  if (error) absolute = path;
  const std::string bytes = absolute.lexically_normal().native();

  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string url = "file://";
  if (bytes.empty() || bytes.front() != '/') url += '/';
  for (const char ch : bytes) {
    const auto c = static_cast<unsigned char>(ch);
    if (KeptAsIs(c)) {
      url += ch;
    } else {
      url += '%';
      url += kHex[c >> 4];
      url += kHex[c & 0x0F];
    }
  }
  return url;
}

}  // namespace tavrisk
