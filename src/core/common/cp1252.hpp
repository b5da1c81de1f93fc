#pragma once
// Conversions between the data files' code page (Windows Latin-1) and UTF-8, used where
// texts meet the screen, the terminal or the file system.

#include <string>
#include <string_view>

namespace tavrisk {

[[nodiscard]] std::string Cp1252ToUtf8(std::string_view text);
// Characters without a cp1252 byte become "?".
[[nodiscard]] std::string Utf8ToCp1252(std::string_view text);

// Letter case folding of the code page, as the original platform compares names.
[[nodiscard]] char FoldCase(char c);
[[nodiscard]] bool EqualsIgnoreCase(std::string_view a, std::string_view b);
// <0, 0, >0 like strcmp, comparing folded bytes.
[[nodiscard]] int CompareIgnoreCase(std::string_view a, std::string_view b);
[[nodiscard]] std::string ToLowerCase(std::string_view text);

}  // namespace tavrisk
