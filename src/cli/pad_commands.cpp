// pad-import FILE [--yes] and pad-export --app APP FILE: PAD files in and out, through the
// same profile commands as the desktop's File menu.

#include <ostream>

#include "app/workspace.hpp"
#include "cli/commands.hpp"
#include "cli/open_application.hpp"
#include "cli/terminal_prompter.hpp"
#include "common/cp1252.hpp"

namespace tavrisk::cli {

// pad-import FILE [--yes]: the problems found are shown on standard error; without --yes the
// import is declined and nothing is created.
int PadImportCommand(const DataHomeChoice& home, std::vector<std::string> args, std::ostream& out,
                     std::ostream& err) {
  const auto options = ParseFileCommandOptions("pad-import", args, {{"--yes", false}}, err);
  if (!options) return kExitUsage;
  const std::string& file = options->positional[0];

  TerminalPrompter prompter(err, options->Has("--yes"));
  SystemClock clock;
  int exitCode = kExitOk;
  const auto ws = OpenHome(home, prompter, clock, err, exitCode);
  if (!ws) return exitCode;
  if (!ws->Profiles().ImportPad(file)) return kExitFailures;
  out << "Imported " << Cp1252ToUtf8(ws->Profiles().App().NAME);
  if (!ws->Profiles().Company().CONAME.empty())
    out << " of " << Cp1252ToUtf8(ws->Profiles().Company().CONAME);
  out << "\n";
  return kExitOk;
}

// pad-export --app APP FILE: the stored profile of APP and its company as PAD 3.11.
int PadExportCommand(const DataHomeChoice& home, std::vector<std::string> args,
                     std::ostream& /*out*/, std::ostream& err) {
  const auto options = ParseFileCommandOptions("pad-export", args, {{"--app", true}}, err);
  if (!options) return kExitUsage;
  const std::string app = *options->Value("--app");
  const std::string& file = options->positional[0];

  TerminalPrompter prompter(err);
  SystemClock clock;
  int exitCode = kExitOk;
  const auto ws = OpenApplication(home, prompter, clock, app, err, exitCode);
  if (!ws) return exitCode;
  return ws->Profiles().ExportPad(file) ? kExitOk : kExitFailures;
}

}  // namespace tavrisk::cli
