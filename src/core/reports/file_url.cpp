/*
 * Turns file paths and page names into percent-encoded links.
 */
#include "reports/file_url.hpp"

#include <system_error>

#include "common/text_utils.hpp"

namespace tavrisk {

namespace fs = std::filesystem;

std::string MakeFileUrl(const fs::path& path) {
  std::error_code error;
  fs::path absolute = fs::absolute(path, error);
  if (error) absolute = path;
  const std::string bytes = absolute.lexically_normal().native();

  std::string url = "file://";
  if (bytes.empty() || bytes.front() != '/') url += '/';
  url += PercentEncodePath(bytes);
  return url;
}

std::string RelativePageLink(const std::string& fileName) {
  return "./" + PercentEncodePath(fileName);
}

}  // namespace tavrisk
