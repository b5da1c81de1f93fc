/*
 * Runs the engine checker over the engines of an opened data home and prints one tab-separated
 * line for each error found. A site given with --site is selected in the Site Builder before the
 * check, since the expansion depends on it. Errors found, or a file that fails to be read, end in
 * kExitFailures; an unknown site ends in kExitUsage.
 */
#include <ostream>

#include "app/workspace.hpp"
#include "cli/commands.hpp"
#include "cli/open_application.hpp"
#include "cli/terminal_prompter.hpp"
#include "common/cp1252.hpp"
#include "common/file_error.hpp"
#include "common/name_list.hpp"
#include "engines/tools/engine_checker.hpp"

namespace tavrisk::cli {

// check-engines [--site SITE]
int CheckEnginesCommand(const DataHomeChoice& home, std::vector<std::string> args,
                        std::ostream& out, std::ostream& err) {
  const auto options = ParseNoArgumentOptions("check-engines", args, {{"--site", true}}, err);
  if (!options) return kExitUsage;
  const auto site = options->Value("--site");

  TerminalPrompter prompter(err);
  SystemClock clock;
  int exitCode = kExitOk;
  const auto ws = OpenHome(home, prompter, clock, err, exitCode);
  if (!ws) return exitCode;
  // The site the Site Builder shows: its category lists stand in for %SITECAT1%/%SITECAT2%.
  if (site && !ws->Builder().SelectSiteNamed(Utf8ToCp1252(*site))) {
    // The name as typed was not taken, so a second look ignores case; an index below 0 means no
    // such site.
    const int index = FindIgnoringCase(ws->Builder().Sites(), Utf8ToCp1252(*site));
    if (index < 0) {
      err << "tavrisk-cli: no site named " << *site << "\n";
      return kExitUsage;
    }
    ws->Builder().SelectSite(index);
  }
  if (site && !ws->Builder().LoadProblem().empty()) return kExitFailures;  // told

  std::vector<EngineCheckError> errors;
  try {
    errors = CheckAllEngines(ws->Engines());
  } catch (const FileError& failure) {
    err << "tavrisk-cli: " << Cp1252ToUtf8(failure.what()) << "\n";
    return kExitFailures;
  }
  // The result line goes to out even when there is nothing to report, so silence is not mistaken
  // for success.
  if (errors.empty()) {
    out << kNoErrorsFound << "\n";
    return kExitOk;
  }
  for (const EngineCheckError& e : errors)
    out << Cp1252ToUtf8(e.site) << "\t" << Cp1252ToUtf8(e.error) << "\t" << e.file.string() << "\n";
  return kExitFailures;
}

}  // namespace tavrisk::cli
