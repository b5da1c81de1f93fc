/*
 * Keeps a name-to-value map that Take updates from each reply and Header joins for the next
 * request. Lines are applied in order, so the last one for a name wins.
 */
#include "transfer/http_cookies.hpp"

#include <string_view>

#include "common/cp1252.hpp"
#include "common/text_utils.hpp"

namespace tavrisk {

void HttpCookies::Take(const std::vector<std::string>& setCookies) {
  for (const std::string& line : setCookies) {
    const std::string_view text(line);
    const std::string_view pair = text.substr(0, text.find(';'));
    // Only the first "=" splits: "sid=ab=c; Path=/" gives the name "sid" and the value "ab=c".
    const std::size_t equals = pair.find('=');
    if (equals == std::string_view::npos) continue;
    const std::string name = TrimSpaces(std::string(pair.substr(0, equals)));
    const std::string value = TrimSpaces(std::string(pair.substr(equals + 1)));
    if (name.empty()) continue;
    // A site ends a cookie by setting it empty or already expired.
    std::string attributes(text.substr(pair.size()));
    // Lower-cased so that "Max-Age=0" and "max-age=0" both match the searches below; the stored
    // value keeps its case.
    for (char& c : attributes) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    const bool ended = value.empty() || attributes.find("max-age=0") != std::string::npos ||
                       attributes.find("max-age=-") != std::string::npos ||
                       attributes.find("expires=thu, 01 jan 1970") != std::string::npos;
    if (ended) {
      // Erasing a name that is not held does nothing.
      values_.erase(name);
    } else {
      values_[name] = value;
    }
  }
}

std::string HttpCookies::Header() const {
  std::string header;
  for (const auto& [name, value] : values_) {
    if (!header.empty()) header += "; ";
    header += name + "=" + value;
  }
  return header;
}

}  // namespace tavrisk
