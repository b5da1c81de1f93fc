#pragma once
// A PAD file as the release of an application: imported as a new application, or, for one on
// the list, taken as its next version (pad-import, submit --pad).

#include <optional>
#include <ostream>
#include <string>

#include "cli/open_application.hpp"

namespace tavrisk::cli {

struct PadStep {
  enum class Mode { Import, Update, ImportOrUpdate };
  Mode mode = Mode::Import;
  std::optional<std::string> application;  // UTF-8; the PAD's program name when not given
  std::optional<std::string> archive;      // the application's local file, made absolute
};

enum class PadOutcome { Imported, Updated, Unchanged };

// --file ARCHIVE of a command: false after a message when it names no file.
[[nodiscard]] bool ArchiveOption(const std::optional<std::string>& archive, const char* command,
                                 PadStep& step, std::ostream& err);

// The data home's workspace with the PAD file's application imported or updated and selected.
// The changes an update makes go to log ("VERSION: 2.5 → 2.6"), with what does not fit the
// profile; the prompter's answer to the question decides whether anything is written (a
// declined step leaves the workspace empty with exit code 1). Empty after a message on err.
[[nodiscard]] OpenedWorkspace OpenWithPad(const DataHomeChoice& home, TerminalPrompter& prompter,
                                          const Clock& clock, const std::string& file,
                                          const PadStep& step, std::ostream& log, std::ostream& err,
                                          int& exitCode, PadOutcome& outcome);

}  // namespace tavrisk::cli
