#pragma once
// Conversions between the data files' code page (Windows Latin-1) and UTF-8, used where
// texts meet the screen, the terminal or the file system.

#include <optional>
#include <string>
#include <string_view>

namespace tavrisk {

[[nodiscard]] std::string Cp1252ToUtf8(std::string_view text);
// Characters without a cp1252 byte become "?". Bytes that are not UTF-8 become "?" as the
// WHATWG decoder replaces them: one "?" for each lead byte whose sequence breaks off (a
// truncated sequence, with the bytes it already had) and one for each byte that cannot
// start a character; overlong forms, surrogates and code points above U+10FFFF break off
// at their second byte, so "\xC0\xAF" gives "??" and the surrogate "\xED\xA0\x80" "???".
// Decoding goes on with the byte that broke the sequence.
[[nodiscard]] std::string Utf8ToCp1252(std::string_view text);
// The same text in cp1252 when it converts without loss (and back to the same bytes);
// nullopt when it holds characters the code page lacks or bytes that are not UTF-8.
[[nodiscard]] std::optional<std::string> Utf8ToCp1252Exactly(std::string_view text);

// Letter case folding of the code page, as the original platform compares names.
[[nodiscard]] char FoldCase(char c);
[[nodiscard]] bool EqualsIgnoreCase(std::string_view a, std::string_view b);
// <0, 0, >0 like strcmp, comparing folded bytes.
[[nodiscard]] int CompareIgnoreCase(std::string_view a, std::string_view b);
[[nodiscard]] std::string ToLowerCase(std::string_view text);

}  // namespace tavrisk
