/*
 * Converts script line breaks to plain line feeds for an editor and back to file form.
 */
#include "engines/script_text.hpp"

#include "common/text_file.hpp"

namespace tavrisk {

std::string ScriptToEditorText(std::string_view script) {
  std::string out;
  out.reserve(script.size());
  for (std::size_t i = 0; i < script.size(); ++i) {
    if (script[i] == '\r') {
      out += '\n';
      // CR LF counts as one break: "a\r\n\rb" becomes "a\n\nb".
      if (i + 1 < script.size() && script[i + 1] == '\n') ++i;
    } else {
      out += script[i];
    }
  }
  return out;
}

std::string ScriptFromEditorText(std::string_view text) {
  return JoinLines(SplitLines(text));
}

}  // namespace tavrisk
