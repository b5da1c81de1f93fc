/*
 * Copies the run log for printing, so the result stays whole when the caller's log later changes.
 */
#include "reports/print_log.hpp"

namespace tavrisk {

std::optional<std::vector<std::string>> LogToPrint(const std::vector<std::string>& runLog,
                                                   Prompter& prompter) {
  if (runLog.empty()) {
    prompter.Beep();
    prompter.Information(kNoLogToPrint);
    return std::nullopt;
  }
  return runLog;
}

}  // namespace tavrisk
