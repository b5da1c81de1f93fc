#include <ostream>

#include "app/workspace.hpp"
#include "cli/commands.hpp"
#include "cli/open_application.hpp"
#include "cli/terminal_prompter.hpp"
#include "common/cp1252.hpp"
#include "common/name_list.hpp"

namespace tavrisk::cli {

namespace {
template <typename Columns>
void PrintLine(const Columns& columns, std::ostream& out) {
  const char* sep = "";
  for (const auto& column : columns) {
    out << sep << Cp1252ToUtf8(column);
    sep = "\t";
  }
  out << "\n";
}
}  // namespace

// sitelist --app APP
int SiteListCommand(const DataHomeChoice& home, std::vector<std::string> args, std::ostream& out,
                    std::ostream& err) {
  const auto options = ParseAppCommandOptions("sitelist", args, {{"--app", true}}, err);
  if (!options) return kExitUsage;
  const auto app = options->Value("--app");

  TerminalPrompter prompter(err);
  SystemClock clock;
  int exitCode = kExitOk;
  const auto ws = OpenApplication(home, prompter, clock, *app, err, exitCode);
  if (!ws) return exitCode;
  // A header line names the columns, as the grid's captions do.
  PrintLine(kSiteRowCaptions, out);
  for (const SiteRow& row : ws->SiteList().Rows()) PrintLine(SiteRowTexts(row), out);
  return prompter.ErrorShown() ? kExitFailures : kExitOk;
}

}  // namespace tavrisk::cli
