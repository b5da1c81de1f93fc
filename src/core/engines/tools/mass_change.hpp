#pragma once
// The mass change: one text replaced by another in every script file of every catalogue
// site. Settings files keep their texts.

#include <string>
#include <string_view>

#include "common/user_text.hpp"
#include "engines/eng_build.hpp"

namespace tavrisk {

inline constexpr const char* kMassChangeDone = UserText("Mass Change Done!");
inline constexpr const char* kReplacingWait = UserText("Replacing. Please Wait...");

// "Replace" accepts only a From text that is not empty and differs from the To text.
[[nodiscard]] bool MassChangeAccepted(std::string_view from, std::string_view to);

// Every occurrence of from replaced by to in one pass from left to right: the inserted text
// is not searched again. count (when given) receives the number of replacements.
[[nodiscard]] std::string ReplaceEvery(std::string_view text, std::string_view from,
                                       std::string_view to, int* count = nullptr);

// Rewrites, each whole through the safe writer, the script files that hold from; files
// without it are not touched. Returns how many were rewritten. Throws FileError naming the
// file that could not be read or written; the files rewritten before it stay rewritten.
int MassChangeScripts(const TEngBuild& engines, std::string_view from, std::string_view to);

}  // namespace tavrisk
