#pragma once
// "Test Script": one editor's text expanded as the checking tools expand it, against the
// profiles and the site the main window shows.

#include <string>
#include <string_view>

#include "engines/eng_build.hpp"

namespace tavrisk {

// What the check dialog shows: the expanded text, or "Script Error! -> [NAME]".
[[nodiscard]] std::string ScriptCheckText(const TEngBuild& engines, std::string_view script);
// "Script Error! -> [" + text + "]".
[[nodiscard]] std::string ScriptErrorMessage(std::string_view errorText);

}  // namespace tavrisk
