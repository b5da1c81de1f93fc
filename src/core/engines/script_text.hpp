#pragma once
// Scripts are kept as whole file texts of CR LF lines, the last line's ended too; an editor
// shows and gives them with plain line feeds.

#include <string>
#include <string_view>

namespace tavrisk {

// CR LF and a lone CR become LF.
[[nodiscard]] std::string ScriptToEditorText(std::string_view script);
// Any line break becomes CR LF, and the last line is ended.
[[nodiscard]] std::string ScriptFromEditorText(std::string_view text);

}  // namespace tavrisk
