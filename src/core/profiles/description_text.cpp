/*
 * Joins the lines of a text with line feeds for editing and splits the edited text back at its
 * line breaks, keeping the empty lines between breaks.
 */
#include "profiles/description_text.hpp"

namespace tavrisk {

std::string DescriptionEditorText(const std::vector<std::string>& lines) {
  std::string text;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) text += '\n';
    text += lines[i];
  }
  return text;
}

std::vector<std::string> DescriptionFromEditor(std::string_view text) {
  std::vector<std::string> lines;
  if (text.empty()) return lines;
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c != '\r' && c != '\n') continue;
    lines.emplace_back(text.substr(start, i - start));
    // A CR LF pair is one break: "a\r\nb" gives "a" and "b", with no empty line between.
    if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    start = i + 1;
  }
  lines.emplace_back(text.substr(start));
  return lines;
}

}  // namespace tavrisk
