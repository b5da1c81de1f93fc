#pragma once
// The core's screen texts in the user's language. The core writes them in English and marks
// them UserText("..."); they are translated in the catalogues' "CoreTexts" context.

#include <QString>
#include <string_view>
#include <vector>

#include "common/user_text.hpp"

namespace tavrisk::gui {

// Every marked core text, in UTF-8 (src/gui/core_texts_list.cpp, made by scripts/core-texts).
[[nodiscard]] const std::vector<const char*>& CoreTexts();

// A core text as the user reads it. A marked text is translated; a text the core put
// together is translated line by line, each line found as a marked pattern with its parts
// ("Unable to read the file %1"); anything else (a name, a peer's words) is shown as it is.
// For the windows only (the GUI thread): run-log lines and report pages are not passed here.
[[nodiscard]] QString T(std::string_view coreText);
// A pattern translated, then filled with its parts (each translated where it is marked).
[[nodiscard]] QString T(const ShownText& text);

}  // namespace tavrisk::gui
