#pragma once
// The text a person reads in the test site's picture (tests/support/today_site.py): its PNG's
// "Text" chunk.

#include <string>

namespace tavrisk::testing {

inline std::string TextOfPicture(const std::string& png) {
  const std::string key = std::string("tEXtText") + '\0';
  const std::size_t at = png.find(key);
  if (at == std::string::npos || at < 4) return {};
  const auto length = static_cast<std::size_t>(static_cast<unsigned char>(png[at - 1]));
  return png.substr(at + key.size(), length - 5);
}

}  // namespace tavrisk::testing
