#pragma once
// Free functions on texts shared across the program. Texts are cp1252 bytes; a blank is
// the space character only.

#include <string>
#include <string_view>

#include "common/clock.hpp"

namespace tavrisk {

[[nodiscard]] std::string BytesToKilobytes(std::string_view bytes);
[[nodiscard]] std::string BytesToMegabytes(std::string_view bytes);
// Time-stamp name of a report folder: yyyy-mm-dd-hh-nn-ss-ms.
[[nodiscard]] std::string RunFolderName(const DateTime& when);
[[nodiscard]] std::string RunFolderName(const Clock& clock);
[[nodiscard]] std::string TrimLeadingSpaces(std::string text);
[[nodiscard]] std::string TrimTrailingSpaces(std::string text);
[[nodiscard]] std::string TrimSpaces(std::string text);
// The escaping the HTTP step applies to form data: blank, "/", "?", ":" and "\" only.
[[nodiscard]] std::string EncodeUrlChars(std::string_view text);
// CR becomes "+", LF is dropped.
[[nodiscard]] std::string FlattenLineBreaks(std::string_view text);
// Text for a single-line field: each line break (CR LF, CR or LF) becomes one blank.
[[nodiscard]] std::string SingleLine(std::string_view text);
// A path for a URL: every byte but A-Z a-z 0-9 - . _ ~ / as %XX.
[[nodiscard]] std::string PercentEncodePath(std::string_view path);
// Word wrap at width (at least 1); every output line ends with CR LF.
[[nodiscard]] std::string WrapText(std::string_view text, std::size_t width);
// The text with &, <, > and " as HTML character references, to show it as it stands.
[[nodiscard]] std::string EscapeHtml(std::string_view text);

// Reads a signed 32-bit decimal number; nullopt-like fallback for anything else.
[[nodiscard]] bool ParseInt32(std::string_view text, int& out);

}  // namespace tavrisk
