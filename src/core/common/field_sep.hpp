#pragma once
// The byte that separates the fields of list lines, and the refusal of a name or category
// that holds it: the line of a site list has no way to carry it inside a field.

#include <string>
#include <string_view>

namespace tavrisk {

// Separates the fields of list lines: the byte 0xB1 ("±" in the data files' code page).
inline constexpr char FieldSep = '\xB1';

// "" when text is free of FieldSep; otherwise the message that refuses it, naming the
// character: what is "The site name", "The category", ...
[[nodiscard]] std::string FieldSepProblem(std::string_view what, std::string_view text);

}  // namespace tavrisk
