#pragma once
// The long description and the notes as their editors hold them. The file keeps lines, each
// ended by CR LF; the editor keeps one text whose lines are joined by line feeds. A text that
// ends in a line feed has a final empty line, so every line of the file, an empty last one
// too, comes back unchanged when the text is saved again.

#include <string>
#include <string_view>
#include <vector>

namespace tavrisk {

[[nodiscard]] std::string DescriptionEditorText(const std::vector<std::string>& lines);
// Splits at CR LF, CR or LF; what follows the last break is a line even when empty. An empty
// text has no lines.
[[nodiscard]] std::vector<std::string> DescriptionFromEditor(std::string_view text);

}  // namespace tavrisk
