#pragma once
// Texts the C library makes for the user's locale (dates and times), brought into the data
// files' code page.

#include <string>
#include <string_view>

namespace tavrisk {

// Converts text in the character set `codeset` (as nl_langinfo(CODESET) names it: "UTF-8",
// "ISO-8859-15", "ANSI_X3.4-1968", ...) to cp1252. Characters the code page lacks, bytes
// that are not valid in the character set and text in a character set the system cannot
// convert become "?"; plain ASCII passes unchanged.
[[nodiscard]] std::string LocaleTextToCp1252(std::string_view text, std::string_view codeset);

}  // namespace tavrisk
