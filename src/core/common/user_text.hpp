#pragma once
// Texts the user reads on the screen: questions, messages, reasons, the site grid's headings
// and cells, the run's status lines. They are written here in English; the desktop shows
// them in the user's language (scripts/core-texts hands every UserText("...") to the
// translators), the command line prints them as they are. Run-log lines, report pages and
// files keep their English texts and are not marked.

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace tavrisk {

// Marks a literal as a text for the translators; at run time it is the text itself.
consteval const char* UserText(const char* text) {
  return text;
}

// A marked pattern with its variable parts: %1 to %9 stand for args[0] to args[8].
struct ShownText {
  std::string pattern;
  std::vector<std::string> args;
  // The English text, as the command line prints it.
  [[nodiscard]] std::string Filled() const;
};

// A pattern filled with its parts in one pass (a part that holds "%2" stays as it is).
[[nodiscard]] std::string FillText(std::string_view pattern,
                                   std::initializer_list<std::string_view> args);

}  // namespace tavrisk
