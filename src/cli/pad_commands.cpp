// pad-import FILE [--yes] and pad-export --app APP FILE: PAD files in and out, through the
// same profile commands as the desktop's File menu.

#include <filesystem>
#include <ostream>

#include "app/workspace.hpp"
#include "cli/commands.hpp"
#include "cli/open_application.hpp"
#include "cli/pad_release.hpp"
#include "cli/terminal_prompter.hpp"
#include "common/cp1252.hpp"
#include "profiles/pad_file.hpp"

namespace tavrisk::cli {

bool ArchiveOption(const std::optional<std::string>& archive, const char* command, PadStep& step,
                   std::ostream& err) {
  if (!archive) return true;
  std::error_code error;
  if (!std::filesystem::is_regular_file(*archive, error)) {
    err << "tavrisk-cli: " << command << ": no file " << *archive << "\n";
    return false;
  }
  step.archive = std::filesystem::absolute(*archive).string();
  return true;
}

namespace {

// The changes on log, what does not fit on err (as an import shows it with its question).
void PrintPadUpdate(const ProfileService::PadUpdate& update, std::ostream& log, std::ostream& err) {
  for (const FieldChange& change : update.changes)
    log << change.key << ": " << Cp1252ToUtf8(change.before) << " \u2192 "
        << Cp1252ToUtf8(change.after) << "\n";
  if (update.changes.empty()) log << "No field changes\n";
  if (update.problems.empty()) return;
  err << "What does not fit the profile:\n";
  for (const std::string& problem : update.problems) err << Cp1252ToUtf8(problem) << "\n";
}

// The application shown takes the PAD file's fields after the question. False when nothing
// was written (declined, or a failure that was shown).
bool UpdateFromPad(Workspace& ws, TerminalPrompter& prompter, const std::string& file,
                   std::ostream& log, std::ostream& err, PadOutcome& outcome) {
  ProfileService& profiles = ws.Profiles();
  const ProfileService::PadUpdate update = profiles.ReadPadUpdate(file);
  if (!update.error.empty()) {
    prompter.Error(update.error);
    return false;
  }
  PrintPadUpdate(update, log, err);
  outcome = update.changes.empty() ? PadOutcome::Unchanged : PadOutcome::Updated;
  if (update.changes.empty()) return true;
  if (prompter.Confirm("Update the application \"" + profiles.App().NAME + "\" from the PAD file?",
                       false) != Answer::Yes)
    return false;
  return profiles.ApplyPadUpdate(update);
}

}  // namespace

OpenedWorkspace OpenWithPad(const DataHomeChoice& home, TerminalPrompter& prompter,
                            const Clock& clock, const std::string& file, const PadStep& step,
                            std::ostream& log, std::ostream& err, int& exitCode,
                            PadOutcome& outcome) {
  // The application is named before the home is opened: the lock says which one is changed.
  std::string name;
  if (step.application) {
    name = Utf8ToCp1252(*step.application);
  } else if (step.mode != PadStep::Mode::Import) {
    const PadReadResult read = ReadPadFile(file);
    if (!read.profile) {
      prompter.Error(read.error);
      exitCode = kExitFailures;
      return {};
    }
    name = read.profile->app.NAME;
  }
  auto ws = OpenHome(home, prompter, clock, err, exitCode, name);
  if (!ws) return {};
  ProfileService& profiles = ws->Profiles();
  const bool listed = !name.empty() && profiles.FindApplication(name) >= 0;
  if (step.mode == PadStep::Mode::Update && !listed) {
    err << "tavrisk-cli: no application named " << Cp1252ToUtf8(name)
        << " to update (without --update the PAD file is imported as a new one)\n";
    exitCode = kExitUsage;
    return {};
  }
  const bool written =
      step.mode != PadStep::Mode::Import && listed
          ? ws->OpenApplicationNamed(name) && UpdateFromPad(*ws, prompter, file, log, err, outcome)
          : profiles.ImportPad(file);
  if (!listed || step.mode == PadStep::Mode::Import) outcome = PadOutcome::Imported;
  if (!written) {
    // A program on the list already is refused by the import: its next version is an update.
    if (step.mode == PadStep::Mode::Import)
      if (const PadReadResult read = ReadPadFile(file);
          read.profile && profiles.FindApplication(read.profile->app.NAME) >= 0)
        err << "tavrisk-cli: pad-import --update takes a newer PAD file of "
            << Cp1252ToUtf8(read.profile->app.NAME) << " into its profile\n";
    exitCode = kExitFailures;
    return {};
  }
  if (step.archive) {
    profiles.SetAppField(&AppInfo::PATH, Utf8ToCp1252(*step.archive));
    if (!profiles.SaveApplication()) {  // the failure was shown
      exitCode = kExitFailures;
      return {};
    }
  }
  return ws;
}

// pad-import FILE [--yes] [--file ARCHIVE] [--update [--app APP]]: the problems found are
// shown on standard error; without --yes nothing is written. ARCHIVE is the application's
// local file (a PAD file names only where it is downloaded), as "Full Local Path to File
// Archive" on the desktop. With --update the application of the PAD file's program name (or
// APP) takes the file's fields, each change printed.
int PadImportCommand(const DataHomeChoice& home, std::vector<std::string> args, std::ostream& out,
                     std::ostream& err) {
  const auto options = ParseFileArgumentOptions(
      "pad-import", args,
      {{"--yes", false}, {"--file", true}, {"--update", false}, {"--app", true}}, err);
  if (!options) return kExitUsage;
  if (options->Has("--app") && !options->Has("--update")) {
    err << "tavrisk-cli: pad-import: --app names the application to update: it needs --update\n";
    return kExitUsage;
  }
  PadStep step;
  step.mode = options->Has("--update") ? PadStep::Mode::Update : PadStep::Mode::Import;
  step.application = options->Value("--app");
  if (!ArchiveOption(options->Value("--file"), "pad-import", step, err)) return kExitUsage;

  TerminalPrompter prompter(err, options->Has("--yes"));
  SystemClock clock;
  int exitCode = kExitOk;
  PadOutcome outcome = PadOutcome::Imported;
  const auto ws =
      OpenWithPad(home, prompter, clock, options->positional[0], step, out, err, exitCode, outcome);
  if (!ws) return exitCode;
  const std::string name = Cp1252ToUtf8(ws->Profiles().App().NAME);
  if (outcome == PadOutcome::Unchanged) {
    out << name << " is as the PAD file describes it\n";
    return kExitOk;
  }
  out << (outcome == PadOutcome::Updated ? "Updated " : "Imported ") << name;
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
