/*
 * Turns a parsed command line into one call of the matching command function. RunCommand first
 * settles the data home, from --home or by a search, then notes on that choice whether the command
 * writes and how its work is described to a second writer, and only then compares the command's
 * name with its branches. The command functions get the choice by const reference, so what they
 * need to know about the home has to be filled in before the dispatch. The exit code is the one
 * the chosen function returns; an unknown name ends as a usage error.
 */
#include "cli/commands.hpp"

#include <algorithm>
#include <filesystem>
#include <optional>

#include "app/first_start.hpp"
#include "cli/open_application.hpp"
#include "common/data_home.hpp"

namespace tavrisk::cli {

// These functions are declared here and not in commands.hpp, so the compiler does not hold them
// against their definitions: a changed parameter list just becomes another overload, and the
// mismatch shows at link time. They have to stay outside the unnamed namespace below, which would
// give them internal linkage.
int ExpandCommand(const DataHomeChoice& home, std::vector<std::string> args, std::ostream& out,
                  std::ostream& err);
int SiteListCommand(const DataHomeChoice& home, std::vector<std::string> args, std::ostream& out,
                    std::ostream& err);
int CheckEnginesCommand(const DataHomeChoice& home, std::vector<std::string> args,
                        std::ostream& out, std::ostream& err);
int ReportsCommand(const DataHomeChoice& home, std::vector<std::string> args, std::ostream& out,
                   std::ostream& err);
int SubmitCommand(const DataHomeChoice& home, std::vector<std::string> args, std::ostream& out,
                  std::ostream& err);
int PadImportCommand(const DataHomeChoice& home, std::vector<std::string> args, std::ostream& out,
                     std::ostream& err);
int PadExportCommand(const DataHomeChoice& home, std::vector<std::string> args, std::ostream& out,
                     std::ostream& err);
int AppsCommand(const DataHomeChoice& home, std::vector<std::string> args, std::ostream& out,
                std::ostream& err);
int CompaniesCommand(const DataHomeChoice& home, std::vector<std::string> args, std::ostream& out,
                     std::ostream& err);
int SitesCommand(const DataHomeChoice& home, std::vector<std::string> args, std::ostream& out,
                 std::ostream& err);
int SettingsCommand(const DataHomeChoice& home, std::vector<std::string> args, std::ostream& out,
                    std::ostream& err);
int AccountCommand(const DataHomeChoice& home, std::vector<std::string> args, std::ostream& out,
                   std::ostream& err);
int MarkCommand(const DataHomeChoice& home, std::vector<std::string> args, std::ostream& out,
                std::ostream& err);
int AppCommand(const DataHomeChoice& home, std::vector<std::string> args, std::ostream& out,
               std::ostream& err);
int CompanyCommand(const DataHomeChoice& home, std::vector<std::string> args, std::ostream& out,
                   std::ostream& err);
int CheckListingsCommand(const DataHomeChoice& home, std::vector<std::string> args,
                         std::ostream& out, std::ostream& err);
int HistoryCommand(const DataHomeChoice& home, std::vector<std::string> args, std::ostream& out,
                   std::ostream& err);
int UpdateDataCommand(const DataHomeChoice& home, std::vector<std::string> args, std::ostream& out,
                      std::ostream& err);

namespace {
// The commands that write to the data home: only they make a --home folder that is missing.
bool CommandWrites(const std::string& command, const std::vector<std::string>& rest) {
  // The first word alone decides: "settings set" writes, while a bare "settings" or another first
  // word does not. The empty test has to come first, since front() of an empty vector is
  // undefined.
  if (command == "settings") return !rest.empty() && rest.front() == "set";
  if (command == "account") return !rest.empty() && rest.front() != "list";
  // The default is the other way round here: app and company count as writing unless the first
  // word is show, so a bare "app" does too. A new subcommand that only reads needs its own
  // exception.
  if (command == "app" || command == "company") return rest.empty() || rest.front() != "show";
  // submit counts as writing even with --dry-run. A name that is not listed counts as reading, so
  // a new writing command has to be added here.
  return command == "submit" || command == "pad-import" || command == "mark" ||
         command == "update-data";
}

// What a writing command does, as the data home's lock tells a second writer.
std::string CommandActivity(const std::string& command, const std::vector<std::string>& rest) {
  // Only submit's wording depends on this; the other commands ignore it.
  const bool preview = std::find(rest.begin(), rest.end(), "--dry-run") != rest.end();
  if (command == "submit") return preview ? "a preview" : "a submission run";
  if (command == "mark") return "a change of the site marks";
  if (command == "settings") return "a change of the settings";
  if (command == "account") return "a change of the accounts at the sites";
  if (command == "update-data") return "a data file update";
  if (command == "pad-import") return "a PAD import";
  if (command == "app") return "a change of the application profiles";
  if (command == "company") return "a change of the company profiles";
  // The text is worked out for reading commands as well, which end up here: "tavrisk-cli expand".
  return "tavrisk-cli " + command;
}
}  // namespace

int RunCommand(Arguments& args, const char* argv0, std::ostream& out, std::ostream& err) {
  DataHomeChoice home;
  if (args.home) {
    // chosen is not filled in on this path; only a folder found by FindDataHome carries its source
    // along.
    home.folder = *args.home;
  } else {
    home.chosen = FindDataHome(argv0);
    home.folder = home.chosen->folder;
    // The rule of --home: a data home is a folder.
    std::error_code ignored;
    // ParseArguments already holds --home to this rule, so only the environment's folder is
    // tested. A path that does not exist passes. The error_code overloads do not throw, and a path
    // that cannot be looked up counts as not existing.
    if (home.chosen->source == DataHomeSource::Environment &&
        std::filesystem::exists(home.folder, ignored) &&
        !std::filesystem::is_directory(home.folder, ignored)) {
      err << "tavrisk-cli: TAVRISK_HOME names a file, not a folder: " << home.folder.string()
          << "\n";
      return kExitUsage;
    }
  }
  home.commandWrites = CommandWrites(args.command, args.rest);
  home.activity = CommandActivity(args.command, args.rest);
  // Names are compared exactly. CommandNames() is a separate list, used for the suggestion below
  // and for the completion scripts, so a new command needs both a branch here and a name there.
  if (args.command == "expand") return ExpandCommand(home, args.rest, out, err);
  if (args.command == "sitelist") return SiteListCommand(home, args.rest, out, err);
  if (args.command == "check-engines") return CheckEnginesCommand(home, args.rest, out, err);
  if (args.command == "reports") return ReportsCommand(home, args.rest, out, err);
  if (args.command == "submit") return SubmitCommand(home, args.rest, out, err);
  if (args.command == "pad-import") return PadImportCommand(home, args.rest, out, err);
  if (args.command == "pad-export") return PadExportCommand(home, args.rest, out, err);
  if (args.command == "apps") return AppsCommand(home, args.rest, out, err);
  if (args.command == "companies") return CompaniesCommand(home, args.rest, out, err);
  if (args.command == "sites") return SitesCommand(home, args.rest, out, err);
  if (args.command == "settings") return SettingsCommand(home, args.rest, out, err);
  if (args.command == "account") return AccountCommand(home, args.rest, out, err);
  if (args.command == "mark") return MarkCommand(home, args.rest, out, err);
  if (args.command == "app") return AppCommand(home, args.rest, out, err);
  if (args.command == "company") return CompanyCommand(home, args.rest, out, err);
  if (args.command == "update-data") return UpdateDataCommand(home, args.rest, out, err);
  if (args.command == "history") return HistoryCommand(home, args.rest, out, err);
  if (args.command == "check-listings") return CheckListingsCommand(home, args.rest, out, err);
  // A slip of the hand gets the command meant and its usage, not the whole page.
  if (const auto near = NearestWord(args.command, CommandNames())) {
    err << "tavrisk-cli: unknown command " << args.command << ". Did you mean " << *near << "?\n"
        << CommandUsageText(*near);
  } else {
    err << "tavrisk-cli: unknown command " << args.command << "\n" << UsageText();
  }
  return kExitUsage;
}

}  // namespace tavrisk::cli
