#pragma once
// "Print Log": the run log to a printer, one printed line per log line in the log list's
// font, a new page when one is full.

#include <QFont>
#include <string>
#include <vector>

class QPrinter;
class QWidget;

namespace tavrisk {
class Prompter;
}

namespace tavrisk::gui {

// Prints the lines (data code page) on the printer; false when the printer could not start.
bool PrintLines(QPrinter& printer, const QFont& font, const std::vector<std::string>& lines);

// The whole command: "You do not have a log to print." for an empty log, otherwise the
// system's print dialog and, unless cancelled, the printout.
void PrintLog(const std::vector<std::string>& runLog, const QFont& font, Prompter& prompter,
              QWidget* parent);

}  // namespace tavrisk::gui
