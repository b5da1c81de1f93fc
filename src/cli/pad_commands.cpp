// pad-import FILE [--yes] and pad-export --app APP FILE: PAD files in and out, through the
// same profile commands as the desktop's File menu.

#include <filesystem>
#include <ostream>

#include "app/workspace.hpp"
#include "cli/commands.hpp"
#include "cli/open_application.hpp"
#include "cli/terminal_prompter.hpp"
#include "common/cp1252.hpp"

namespace tavrisk::cli {

// pad-import FILE [--yes] [--file ARCHIVE]: the problems found are shown on standard error;
// without --yes the import is declined and nothing is created. ARCHIVE is the application's
// local file (a PAD file names only where it is downloaded), as "Full Local Path to File
// Archive" on the desktop.
int PadImportCommand(const DataHomeChoice& home, std::vector<std::string> args, std::ostream& out,
                     std::ostream& err) {
  const auto options =
      ParseFileCommandOptions("pad-import", args, {{"--yes", false}, {"--file", true}}, err);
  if (!options) return kExitUsage;
  const std::string& file = options->positional[0];
  const std::optional<std::string> archive = options->Value("--file");
  std::error_code error;
  if (archive && !std::filesystem::is_regular_file(*archive, error)) {
    err << "tavrisk-cli: pad-import: no file " << *archive << "\n";
    return kExitUsage;
  }

  TerminalPrompter prompter(err, options->Has("--yes"));
  SystemClock clock;
  int exitCode = kExitOk;
  const auto ws = OpenHome(home, prompter, clock, err, exitCode);
  if (!ws) return exitCode;
  if (!ws->Profiles().ImportPad(file)) return kExitFailures;
  if (archive) {
    ws->Profiles().SetAppField(&AppInfo::PATH,
                               Utf8ToCp1252(std::filesystem::absolute(*archive).string()));
    if (!ws->Profiles().SaveApplication()) return kExitFailures;  // the failure was shown
  }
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
