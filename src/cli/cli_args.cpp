#include "cli/cli_args.hpp"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace tavrisk::cli {

namespace {

[[nodiscard]] bool IsOptionWord(const std::string& word) {
  return word.size() > 1 && word[0] == '-';
}

// The empty text when home can serve as the data home.
[[nodiscard]] std::string HomeError(const std::string& home) {
  if (home.empty()) return "--home needs a folder";
  std::error_code ignored;
  const auto status = std::filesystem::status(home, ignored);
  if (std::filesystem::exists(status) && !std::filesystem::is_directory(status))
    return "--home names a file, not a folder: " + home;
  return {};
}

}  // namespace

std::optional<Arguments> ParseArguments(int argc, char** argv, std::string& error) {
  Arguments args;
  const std::vector<std::string> words(argv + 1, argv + argc);
  std::size_t i = 0;
  for (; i < words.size(); ++i) {
    const std::string& word = words[i];
    if (word == "--") {
      ++i;
      break;
    }
    if (word == "--help" || word == "-h") {
      args.help = true;
    } else if (word == "--version") {
      args.version = true;
    } else if (word == "--home" || word.starts_with("--home=")) {
      if (args.home) {
        error = "option --home given twice";
        return std::nullopt;
      }
      if (word == "--home") {
        if (i + 1 >= words.size()) {
          error = "--home needs a folder";
          return std::nullopt;
        }
        args.home = words[++i];
      } else {
        args.home = word.substr(7);
      }
    } else if (IsOptionWord(word)) {
      error = "unknown option " + word;
      return std::nullopt;
    } else {
      break;
    }
  }
  if (i < words.size()) {
    args.command = words[i];
    args.rest.assign(words.begin() + static_cast<long>(i) + 1, words.end());
  }
  // "COMMAND --help" asks for the usage too, unless "--help" is an argument after "--".
  const auto end = std::find(args.rest.begin(), args.rest.end(), "--");
  if (std::find(args.rest.begin(), end, "--help") != end) args.help = true;
  if (args.home && !args.help) {
    error = HomeError(*args.home);
    if (!error.empty()) return std::nullopt;
  }
  return args;
}

std::optional<std::string> CommandOptions::Value(std::string_view name) const {
  const auto it = given.find(name);
  if (it == given.end()) return std::nullopt;
  return it->second;
}

std::optional<CommandOptions> ParseCommandOptions(const std::vector<std::string>& words,
                                                  std::initializer_list<OptionSpec> options,
                                                  std::string& error) {
  CommandOptions result;
  for (std::size_t i = 0; i < words.size(); ++i) {
    const std::string& word = words[i];
    if (word == "--") {
      result.positional.insert(result.positional.end(), words.begin() + static_cast<long>(i) + 1,
                               words.end());
      break;
    }
    if (!IsOptionWord(word)) {
      result.positional.push_back(word);
      continue;
    }
    const std::size_t equals = word.find('=');
    const std::string name = word.substr(0, equals);
    const auto spec = std::find_if(options.begin(), options.end(),
                                   [&](const OptionSpec& option) { return option.name == name; });
    if (spec == options.end()) {
      error = "unknown option " + name;
      return std::nullopt;
    }
    if (result.Has(name)) {
      error = "option " + name + " given twice";
      return std::nullopt;
    }
    std::string value;
    if (equals != std::string::npos) {
      if (!spec->takesValue) {
        error = name + " takes no value";
        return std::nullopt;
      }
      value = word.substr(equals + 1);
    } else if (spec->takesValue) {
      // As getopt does: the next word is the value, whatever it looks like.
      if (i + 1 >= words.size()) {
        error = name + " needs a value";
        return std::nullopt;
      }
      value = words[++i];
    }
    result.given.emplace(name, std::move(value));
  }
  return result;
}

namespace {
// The options, "--app APP" when the command needs it, and exactly `files` plain arguments.
std::optional<CommandOptions> ParseCheckedOptions(const std::string& command,
                                                  const std::vector<std::string>& words,
                                                  std::initializer_list<OptionSpec> options,
                                                  bool needsApp, std::size_t files,
                                                  std::ostream& err) {
  std::string error;
  auto parsed = ParseCommandOptions(words, options, error);
  if (parsed && needsApp && !parsed->Value("--app"))
    error = command + " needs --app APP";
  else if (parsed && parsed->positional.size() > files)
    error = "unknown argument " + parsed->positional[files];
  else if (parsed && parsed->positional.size() < files)
    error = command + " needs a FILE";
  if (!error.empty()) {
    err << "tavrisk-cli: " << error << "\n";
    return std::nullopt;
  }
  return parsed;
}
}  // namespace

std::optional<CommandOptions> ParseNoArgumentOptions(const std::string& command,
                                                     const std::vector<std::string>& words,
                                                     std::initializer_list<OptionSpec> options,
                                                     std::ostream& err) {
  std::string error;
  auto parsed = ParseCommandOptions(words, options, error);
  if (parsed && !parsed->positional.empty())
    error = command + " takes no argument " + parsed->positional[0];
  if (!error.empty()) {
    err << "tavrisk-cli: " << error << "\n";
    return std::nullopt;
  }
  return parsed;
}

std::optional<CommandOptions> ParseAppCommandOptions(const std::string& command,
                                                     const std::vector<std::string>& words,
                                                     std::initializer_list<OptionSpec> options,
                                                     std::ostream& err) {
  return ParseCheckedOptions(command, words, options, true, 0, err);
}

std::optional<CommandOptions> ParseFileCommandOptions(const std::string& command,
                                                      const std::vector<std::string>& words,
                                                      std::initializer_list<OptionSpec> options,
                                                      std::ostream& err) {
  const bool needsApp = std::any_of(options.begin(), options.end(),
                                    [](const OptionSpec& o) { return o.name == "--app"; });
  return ParseCheckedOptions(command, words, options, needsApp, 1, err);
}

namespace {
// Each command's usage: its synopsis and what it does, as the usage lists them.
struct CommandUsage {
  std::string_view command;
  std::string_view text;
};

constexpr CommandUsage kCommandUsages[] = {
    {"expand",
     "  expand [--check] --app APP [--site SITE] [--cat1 TEXT] [--cat2 TEXT] (TEXT | --file "
     "F)\n"
     "               expand a script against the stored profile of APP\n"},
    {"sitelist",
     "  sitelist --app APP  build and save the site list of APP; a header line naming the\n"
     "               columns, then one row a line\n"},
    {"check-engines",
     "  check-engines [--site SITE]\n"
     "               expand every script file of every site as the engine checker does,\n"
     "               with SITE as the Site Builder's site; prints the errors found\n"},
    {"settings",
     "  settings [get KEY | set KEY VALUE | set KEY --stdin]\n"
     "               the settings dialog's keys: all as KEY=VALUE (a password shows as\n"
     "               (set) or nothing), one, or one changed as the dialog would take it;\n"
     "               a password only with --stdin, stored as the desktop stores it\n"},
    {"mark",
     "  mark --app APP (SITE... | --all) [--post | --no-post] [--new | --update]\n"
     "       [--cat1 TEXT] [--cat2 TEXT]\n"
     "               the Sites tab's edits of APP's site list, saved; a category must be\n"
     "               one of the site's; prints how many sites are to post\n"},
    {"update-data",
     "  update-data [--url URL]\n"
     "               the data file update: the maker's site engines downloaded (from URL\n"
     "               instead of the setting UpdateArchiveUrl) and installed\n"},
    {"apps", "  apps         list the applications, one a line\n"},
    {"companies", "  companies    list the companies, one a line\n"},
    {"sites", "  sites        list the catalogue's sites, one a line\n"},
    {"reports",
     "  reports [--app APP]\n"
     "               list the report folders: the applications, or the runs of APP\n"},
    {"submit",
     "  submit --app APP [--yes] [--verbose] [--dry-run] [--jobs N] [--json FILE]\n"
     "         [--accept-host-key SITE]\n"
     "               submit APP to every site marked to post; prints the run log and the\n"
     "               main report's path (--yes answers the questions Yes; Ctrl-C, SIGTERM\n"
     "               and SIGHUP cancel; a site list or report that cannot be written\n"
     "               stops the run, before its first post if it can;\n"
     "               --dry-run sends nothing, needs no --yes and writes what would be sent\n"
     "               into the report;\n"
     "               --jobs posts N sites at once, 1 to 16, instead of the setting\n"
     "               SimultaneousSites; --json writes the result for scripts into FILE, or\n"
     "               with - onto standard output, the log then on standard error;\n"
     "               an SFTP server's host key not yet known is refused with its\n"
     "               fingerprint, unless --accept-host-key names its site: then the key\n"
     "               is trusted and kept in the data home's known_hosts)\n"},
    {"pad-import",
     "  pad-import FILE [--yes] [--file ARCHIVE]\n"
     "               import a PAD file as a new application (and company); prints what\n"
     "               does not fit the profile, and imports only with --yes; ARCHIVE is the\n"
     "               application's local file (Full Local Path to File Archive)\n"},
    {"pad-export",
     "  pad-export --app APP FILE\n"
     "               write the stored profile of APP and its company as a PAD 3.11 file\n"},
};

constexpr std::string_view kExitCodes =
    "Exit codes: 0 success, 1 the command found failures, 2 bad usage, 130 a submission\n"
    "cancelled by Ctrl-C (143 by SIGTERM, 129 by SIGHUP).\n";
}  // namespace

std::string UsageText() {
  std::string text =
      "Usage: tavrisk-cli [--home DIR] [--] COMMAND [ARGS]\n"
      "\n"
      "Works on the data folders of the Tavrisk desktop program without a display.\n"
      "\n"
      "Options:\n"
      "  --home DIR   the data home (default: TAVRISK_HOME, else the program's folder)\n"
      "  --help       show this text (COMMAND --help: that command's usage)\n"
      "  --version    show the program's version\n"
      "  --           ends the options: every word after it is an argument\n"
      "\n"
      "Commands:\n";
  for (const CommandUsage& usage : kCommandUsages) text += usage.text;
  return text + "\n" + std::string(kExitCodes);
}

std::string CommandUsageText(std::string_view command) {
  for (const CommandUsage& usage : kCommandUsages)
    if (usage.command == command)
      return "Usage: tavrisk-cli [--home DIR]\n" + std::string(usage.text) + "\n" +
             std::string(kExitCodes);
  return UsageText();
}

}  // namespace tavrisk::cli
