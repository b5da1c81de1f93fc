#pragma once
// "Print Log": the lines of the last run's log, each one printed line.

#include <optional>
#include <string>
#include <vector>

#include "common/prompter.hpp"
#include "common/user_text.hpp"

namespace tavrisk {

inline constexpr const char* kNoLogToPrint = UserText("You do not have a log to print.");

// The lines to print; nullopt, after a beep and "You do not have a log to print.", when the
// log is empty (and then no printer dialog is shown).
[[nodiscard]] std::optional<std::vector<std::string>> LogToPrint(
    const std::vector<std::string>& runLog, Prompter& prompter);

}  // namespace tavrisk
