#pragma once
// The variables as the picker and the mass change offer them: all 61 names in the order a
// user meets them (company, application, site, clock, partner), each with a short label.

#include <array>
#include <string>
#include <string_view>

namespace tavrisk {

struct ScriptVariableRow {
  std::string_view variable;  // with its percent signs: "%COMPNAME%"
  std::string_view description;
};

inline constexpr std::size_t kScriptVariableCount = 61;

[[nodiscard]] const std::array<ScriptVariableRow, kScriptVariableCount>& ScriptVariableRows();

// The picker's line of a row: the variable, "|", the description.
[[nodiscard]] std::string PickerLine(const ScriptVariableRow& row);
// The first column of a picker line: the text before the first "|" (the whole line without
// one).
[[nodiscard]] std::string PickedVariable(std::string_view line);

}  // namespace tavrisk
