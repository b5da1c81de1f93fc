/*
 * Replaces %1 to %9 in one left-to-right pass, with a single template serving both a ShownText's
 * vector and FillText's initializer list.
 */
#include "common/user_text.hpp"

namespace tavrisk {

namespace {
template <typename Parts>
std::string Fill(std::string_view pattern, const Parts& args) {
  std::string text;
  text.reserve(pattern.size());
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const char c = pattern[i];
    if (c == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
      const auto number = static_cast<std::size_t>(pattern[i + 1] - '1');
      // With two args, "%2" gives args[1], "%3" is copied as it stands, and "%10" reads as %1
      // followed by 0.
      if (number < args.size()) {
        text += *(args.begin() + static_cast<std::ptrdiff_t>(number));
        ++i;
        continue;
      }
    }
    text += c;
  }
  return text;
}
}  // namespace

std::string ShownText::Filled() const {
  return Fill(pattern, args);
}

std::string FillText(std::string_view pattern, std::initializer_list<std::string_view> args) {
  return Fill(pattern, args);
}

}  // namespace tavrisk
