/*
 * Expands one script in check mode and returns either its text or the error message.
 */
#include "engines/tools/script_check.hpp"

namespace tavrisk {

std::string ScriptErrorMessage(std::string_view errorText) {
  std::string message = "Script Error! -> [";
  message += errorText;
  message += ']';
  return message;
}

std::string ScriptCheckText(const TEngBuild& engines, std::string_view script) {
  ScriptExpansion result = engines.ExpandScript(script, ExpandMode::Check);
  if (result.scriptError) return ScriptErrorMessage(result.scriptErrorText);
  // A member of a local is not moved implicitly, so without std::move the text would be copied.
  return std::move(result.text);
}

}  // namespace tavrisk
