/*
 * Turns the words of a command line into options and arguments, and holds the usage text.
 * ParseArguments reads the program's own options up to the command word and hands over the words
 * after it unparsed; a command then runs them through ParseCommandOptions, mostly by way of a
 * wrapper that also prints the error to err. The wrappers differ in whether --app is required and
 * in how many plain arguments they accept. One table of usages feeds the full usage, the list of
 * command names and the usage of a single command, so a new entry shows up in all three.
 */
#include "cli/cli_args.hpp"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "profiles/field_rules.hpp"

namespace tavrisk::cli {

namespace {

// A lone "-" is a plain word, not an option; so is the empty word. Anything longer that starts
// with a dash counts as an option, "-5" included, unless it follows "--" or is taken as an
// option's value.
[[nodiscard]] bool IsOptionWord(const std::string& word) {
  return word.size() > 1 && word[0] == '-';
}

// The empty text when home can serve as the data home.
[[nodiscard]] std::string HomeError(const std::string& home) {
  // Reached by "--home=" with nothing after it, and by an empty word after --home.
  if (home.empty()) return "--home needs a folder";
  // The overload with an error code keeps status from throwing. A path that does not exist passes
  // here; it is an existing file that is refused.
  std::error_code ignored;
  const auto status = std::filesystem::status(home, ignored);
  if (std::filesystem::exists(status) && !std::filesystem::is_directory(status))
    return "--home names a file, not a folder: " + home;
  return {};
}

}  // namespace

// Measures the typed word against each known one and returns the closest, or nothing when none is
// close enough to be a likely slip. Of two equally close words the earlier in known wins, because
// only a strictly smaller distance replaces the best.
std::optional<std::string> NearestWord(std::string_view typed,
                                       const std::vector<std::string_view>& known) {
  // Levenshtein distance; a word more than a third changed is no likely slip.
  const auto distance = [](std::string_view a, std::string_view b) {
    // One row of the distance table is enough. After round i, row[j] is the number of edits from
    // the first i letters of a to the first j letters of b; before the first round that is j
    // insertions.
    std::vector<std::size_t> row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
      // Keeps the previous round's value one column to the left, which the row is about to
      // overwrite.
      std::size_t diagonal = row[0];
      row[0] = i;
      for (std::size_t j = 1; j <= b.size(); ++j) {
        const std::size_t above = row[j];
        // The cheapest of dropping a letter of a, adding one of b, or keeping or replacing the
        // current one. From "ap" to "app" the row goes 0 1 2 3, then 1 0 1 2, then 2 1 0 1, so the
        // answer is 1.
        row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
        diagonal = above;
      }
    }
    return row[b.size()];
  };
  std::optional<std::string> best;
  // One more than the largest distance accepted, as the test below is strict. For "--jbos", 6
  // letters, the limit is 2, and "--jobs" at distance 2 is still offered; a word shorter than 6
  // letters may differ by 1.
  std::size_t bestDistance = std::max<std::size_t>(1, typed.size() / 3) + 1;
  for (const std::string_view word : known) {
    const std::size_t d = distance(typed, word);
    if (d < bestDistance) {
      bestDistance = d;
      best = std::string(word);
    }
  }
  return best;
}

// Walks the words until the first that is not an option: that one is the command. On bad usage it
// returns nothing and leaves the reason in error; printing it is up to the caller.
std::optional<Arguments> ParseArguments(int argc, char** argv, std::string& error) {
  Arguments args;
  // Skips the program's own name, so argc must be at least 1.
  const std::vector<std::string> words(argv + 1, argv + argc);
  std::size_t i = 0;
  for (; i < words.size(); ++i) {
    const std::string& word = words[i];
    // Steps past the "--" itself, so the next word becomes the command even when it starts with a
    // dash.
    if (word == "--") {
      ++i;
      break;
    }
    if (word == "--help" || word == "-h") {
      args.help = true;
    } else if (word == "--version" || word == "-V") {
      args.version = true;
    } else if (word == "--home" || word.starts_with("--home=")) {
      // A second --home is refused instead of silently overriding the first, in either spelling.
      if (args.home) {
        error = "option --home given twice";
        return std::nullopt;
      }
      if (word == "--home") {
        if (i + 1 >= words.size()) {
          error = "--home needs a folder";
          return std::nullopt;
        }
        // Takes the next word whatever it looks like, and moves i on so that the loop does not
        // read the folder as the command.
        args.home = words[++i];
      } else {
        // 7 is the length of "--home=", so "--home=/data" gives "/data".
        args.home = word.substr(7);
      }
    } else if (IsOptionWord(word)) {
      error = "unknown option " + word;
      return std::nullopt;
    } else {
      break;
    }
  }
  // With options alone, such as --version, i has reached the end and neither the command nor its
  // arguments are filled in.
  if (i < words.size()) {
    args.command = words[i];
    // Kept as typed: which options are valid depends on the command, which parses these words
    // itself.
    args.rest.assign(words.begin() + static_cast<long>(i) + 1, words.end());
  }
  // "COMMAND --help" asks for the usage too, unless "--help" is an argument after "--".
  const auto end = std::find(args.rest.begin(), args.rest.end(), "--");
  if (std::find(args.rest.begin(), end, "--help") != end) args.help = true;
  // Checked only after all words are read, so that a request for help is answered even when the
  // folder given is unusable.
  if (args.home && !args.help) {
    error = HomeError(*args.home);
    if (!error.empty()) return std::nullopt;
  }
  return args;
}

// Nothing means the option was not given. A given option without a value, such as --json, yields
// an empty text, so callers must test the optional and not the text.
std::optional<std::string> CommandOptions::Value(std::string_view name) const {
  const auto it = given.find(name);
  if (it == given.end()) return std::nullopt;
  return it->second;
}

// Options and plain words may come in any order; the plain ones are collected in positional. On
// failure error holds the reason and nothing is returned; on success error is left untouched,
// which the wrappers below rely on when they test it for being empty.
std::optional<CommandOptions> ParseCommandOptions(const std::vector<std::string>& words,
                                                  std::initializer_list<OptionSpec> options,
                                                  std::string& error) {
  CommandOptions result;
  for (std::size_t i = 0; i < words.size(); ++i) {
    const std::string& word = words[i];
    if (word == "--") {
      // Everything after "--" is a plain argument, which is how a text starting with a dash can be
      // passed.
      result.positional.insert(result.positional.end(), words.begin() + static_cast<long>(i) + 1,
                               words.end());
      break;
    }
    if (!IsOptionWord(word)) {
      result.positional.push_back(word);
      continue;
    }
    // Splits at the first "=" only: "--site=a=b" is the option --site with the value "a=b".
    // Without one, equals is npos and the whole word is the name.
    const std::size_t equals = word.find('=');
    const std::string name = word.substr(0, equals);
    const auto spec = std::find_if(options.begin(), options.end(),
                                   [&](const OptionSpec& option) { return option.name == name; });
    if (spec == options.end()) {
      // The two checking wrappers look for these opening words to decide whether to print the
      // command's usage, so a new wording must be changed there too.
      error = "unknown option " + name;
      // Suggestions come only from the options of this command, so none is offered that it would
      // then refuse.
      std::vector<std::string_view> names;
      for (const OptionSpec& option : options) names.emplace_back(option.name);
      if (const auto near = NearestWord(name, names)) error += ". Did you mean " + *near + "?";
      return std::nullopt;
    }
    // Must come before the emplace below, which would keep the first value and drop the second
    // without a word.
    if (result.Has(name)) {
      error = "option " + name + " given twice";
      return std::nullopt;
    }
    std::string value;
    if (equals != std::string::npos) {
      // Even an empty value is refused for a flag: "--json=" fails as "--json=x" does.
      if (!spec->takesValue) {
        error = name + " takes no value";
        return std::nullopt;
      }
      // May be empty: "--site=" counts as given, with an empty value.
      value = word.substr(equals + 1);
    } else if (spec->takesValue) {
      // As getopt does: the next word is the value, whatever it looks like.
      if (i + 1 >= words.size()) {
        error = name + " needs a value";
        return std::nullopt;
      }
      value = words[++i];
    }
    // A flag is stored with an empty value; its presence in given is what Has and Value report.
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
  // Stays empty unless something is wrong, and is the only test for failure below. When the
  // parsing itself fails, error is already set and the checks that follow are skipped.
  std::string error;
  auto parsed = ParseCommandOptions(words, options, error);
  // Only the first problem is told, a missing --app ahead of a wrong number of arguments.
  // positional[files] is the first argument too many: with files at 1 and the words "a b", it
  // names "b".
  if (parsed && needsApp && !parsed->Value("--app"))
    error = command + " needs --app APP";
  else if (parsed && parsed->positional.size() > files)
    error = "unknown argument " + parsed->positional[files];
  else if (parsed && parsed->positional.size() < files)
    error = command + " needs a FILE";
  if (!error.empty()) {
    // The reason is printed here, so a caller that gets nothing back only has to return its exit
    // code.
    err << "tavrisk-cli: " << error << "\n";
    // A mistyped option gets the command's own usage beside the nearest option.
    if (error.starts_with("unknown option")) err << CommandUsageText(command);
    return std::nullopt;
  }
  return parsed;
}
}  // namespace

namespace {
// Either refuses plain arguments altogether or lets any number through; unlike ParseCheckedOptions
// it neither counts them nor asks for --app.
std::optional<CommandOptions> ParseWithPositionalCheck(const std::string& command,
                                                       const std::vector<std::string>& words,
                                                       std::initializer_list<OptionSpec> options,
                                                       bool positionalAllowed, std::ostream& err) {
  std::string error;
  auto parsed = ParseCommandOptions(words, options, error);
  // Names the first argument that is not wanted.
  if (parsed && !positionalAllowed && !parsed->positional.empty())
    error = command + " takes no argument " + parsed->positional[0];
  if (!error.empty()) {
    err << "tavrisk-cli: " << error << "\n";
    // A mistyped option gets the command's own usage beside the nearest option.
    if (error.starts_with("unknown option")) err << CommandUsageText(command);
    return std::nullopt;
  }
  return parsed;
}
}  // namespace

// For commands made of options alone: a plain word is an error, and positional is empty on
// success.
std::optional<CommandOptions> ParseNoArgumentOptions(const std::string& command,
                                                     const std::vector<std::string>& words,
                                                     std::initializer_list<OptionSpec> options,
                                                     std::ostream& err) {
  return ParseWithPositionalCheck(command, words, options, false, err);
}

// For commands with words of their own, such as an action and a name. Their number is not checked
// here, so the caller must look at the size of positional before reading from it.
std::optional<CommandOptions> ParseCommandOptionsOrUsage(const std::string& command,
                                                         const std::vector<std::string>& words,
                                                         std::initializer_list<OptionSpec> options,
                                                         std::ostream& err) {
  return ParseWithPositionalCheck(command, words, options, true, err);
}

// Requires --app and refuses plain arguments, so Value("--app") can be read without a test on
// success. The options passed must list --app as taking a value; otherwise it would be refused as
// unknown.
std::optional<CommandOptions> ParseAppCommandOptions(const std::string& command,
                                                     const std::vector<std::string>& words,
                                                     std::initializer_list<OptionSpec> options,
                                                     std::ostream& err) {
  return ParseCheckedOptions(command, words, options, true, 0, err);
}

// Exactly one plain argument is needed, so positional[0] exists on success.
std::optional<CommandOptions> ParseFileCommandOptions(const std::string& command,
                                                      const std::vector<std::string>& words,
                                                      std::initializer_list<OptionSpec> options,
                                                      std::ostream& err) {
  // Listing --app among the options makes it required here. A command whose --app may be left out
  // belongs with ParseFileArgumentOptions instead.
  const bool needsApp = std::any_of(options.begin(), options.end(),
                                    [](const OptionSpec& o) { return o.name == "--app"; });
  return ParseCheckedOptions(command, words, options, needsApp, 1, err);
}

// Also wants exactly one plain argument, but never insists on --app: where it is among the
// options, the caller must be ready for it to be absent.
std::optional<CommandOptions> ParseFileArgumentOptions(const std::string& command,
                                                       const std::vector<std::string>& words,
                                                       std::initializer_list<OptionSpec> options,
                                                       std::ostream& err) {
  return ParseCheckedOptions(command, words, options, false, 1, err);
}

namespace {
// Each command's usage: its synopsis and what it does, as the usage lists them.
struct CommandUsage {
  // The word as typed after the program's options; CommandUsageText compares it exactly, case
  // included.
  std::string_view command;
  // Carries its own indentation and closing line break, because the usage texts join entries
  // without adding either.
  std::string_view text;
};

// The order here is the order of the commands in the full usage and in CommandNames. The views
// point at string literals, so they stay valid as long as the program runs.
constexpr CommandUsage kCommandUsages[] = {
    {"expand",
     "  expand [--check] --app APP [--site SITE] [--cat1 TEXT] [--cat2 TEXT] (TEXT | --file "
     "F)\n"
     "               expand a script against the stored profile of APP\n"},
    {"sitelist",
     "  sitelist --app APP [--json]\n"
     "               build and save the site list of APP; a header line naming the\n"
     "               columns, then one row a line (--json: an array of rows by column)\n"},
    {"check-engines",
     "  check-engines [--site SITE]\n"
     "               expand every script file of every site as the engine checker does,\n"
     "               with SITE as the Site Builder's site; prints the errors found\n"},
    {"settings",
     "  settings [get KEY | set KEY VALUE | set KEY --stdin] [--json]\n"
     "               the settings dialog's keys: all as KEY=VALUE (--json: one object; a\n"
     "               password shows as\n"
     "               (set) or nothing), one, or one changed as the dialog would take it;\n"
     "               a password only with --stdin, stored as the desktop stores it\n"},
    {"account",
     "  account set SITE USER [--password-stdin] | account list [--json]\n"
     "      | account remove SITE\n"
     "               your account at a site whose engine logs in (HTTP_LOGIN_URL): the\n"
     "               user name, and the password read from standard input, sealed as the\n"
     "               desktop seals it; list shows only whether a password is set\n"},
    {"mark",
     "  mark --app APP (SITE... | --all) [--post | --no-post] [--new | --update]\n"
     "       [--cat1 TEXT] [--cat2 TEXT]\n"
     "               the Sites tab's edits of APP's site list, saved; a category must be\n"
     "               one of the site's; prints how many sites are to post\n"},
    {"update-data",
     "  update-data [--url URL]\n"
     "               the data file update: the maker's site engines downloaded (from URL\n"
     "               instead of the setting UpdateArchiveUrl) and installed\n"},
    {"completion",
     "  completion bash|zsh|fish\n               prints the shell's completion of the commands, "
     "their options and the\n               data home's application and site names\n"},
    {"apps", "  apps [--json]  list the applications, one a line (--json: a JSON array)\n"},
    {"companies",
     "  companies [--json]\n               list the companies, one a line (--json: a JSON "
     "array)\n"},
    {"sites",
     "  sites [--failing] [--json]\n"
     "               list the catalogue's sites, one a line (--json: a JSON array);\n"
     "               --failing: only those whose last three runs (any application, no\n"
     "               preview) failed, each with its last reason\n"},
    {"reports",
     "  reports [--app APP] [--json]\n"
     "               list the report folders: the applications, or the runs of APP\n"
     "               (--json: with each run's main report)\n"},
    {"submit",
     "  submit --app APP [--yes] [--verbose] [--dry-run] [--jobs N] [--json FILE]\n"
     "         [--accept-host-key SITE] [--retry-failed]\n"
     "  submit --pad FILE [--file ARCHIVE] [--app APP] [the options above]\n"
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
     "               is trusted and kept in the data home's known_hosts;\n"
     "               --pad: the release a PAD file describes: its application is imported,\n"
     "               or updated when on the list (as pad-import --update --yes, with APP\n"
     "               the one to update), ARCHIVE its local file, and then submitted; the\n"
     "               profile is written also with --dry-run;\n"
     "               --retry-failed posts only the sites that failed or were skipped in\n"
     "               APP's last run, whatever their marks, but those booked since)\n"},
    {"app",
     "  app show --app APP [--json] | app set --app APP KEY=VALUE...\n"
     "      | app new NAME [--company COMPANY] | app delete APP [--yes]\n"
     "               an application profile: its keys (--json: one object), a change of\n"
     "               keys checked as the form checks them and saved as its Save does\n"
     "               (KEY=@FILE reads the value from FILE; the changes are printed),\n"
     "               a new one (the choices of the one shown before), or deleted\n"},
    {"company",
     "  company show --company COMPANY [--json] | company set --company COMPANY\n"
     "      KEY=VALUE... | company new NAME | company delete COMPANY [--yes]\n"
     "               a company profile, as app does for an application\n"},
    {"history",
     "  history [--app APP | --run ID | --site SITE] [--json]\n"
     "               the run history: the runs (of APP) with their totals, newest first;\n"
     "               the sites one run reached with each result and reason; a site's\n"
     "               last results across applications\n"},
    {"check-listings",
     "  check-listings --app APP [--jobs N] [--json]\n"
     "               where APP is listed: each site marked to post or posted to whose\n"
     "               engine has a LISTING_URL is looked at (N at once, 1 to 16), and\n"
     "               listed, not listed or unreachable kept in the run history\n"},
    {"pad-import",
     "  pad-import FILE [--yes] [--file ARCHIVE] [--update [--app APP]]\n"
     "               import a PAD file as a new application (and company); prints what\n"
     "               does not fit the profile, and imports only with --yes; ARCHIVE is the\n"
     "               application's local file (Full Local Path to File Archive);\n"
     "               --update: a newer PAD file of an application on the list (by its\n"
     "               program name, or APP) updates it, each change printed, its site list\n"
     "               and marks kept\n"},
    {"pad-export",
     "  pad-export --app APP FILE\n"
     "               write the stored profile of APP and its company as a PAD 3.11 file\n"},
};

// The codes for signals follow the shell's custom of 128 plus the signal's number: 130 for SIGINT
// (2), 143 for SIGTERM (15) and 129 for SIGHUP (1).
constexpr std::string_view kExitCodes =
    "Exit codes: 0 success, 1 the command found failures, 2 bad usage, 130 a submission\n"
    "cancelled by Ctrl-C (143 by SIGTERM, 129 by SIGHUP).\n";
}  // namespace

// Joins the fixed heading, the text of each table entry in order and the exit codes. The text of a
// new command belongs in the table, not here.
std::string UsageText() {
  std::string text =
      "Usage: tavrisk-cli [--home DIR] [--] COMMAND [ARGS]\n"
      "\n"
      "Works on the data folders of the Tavrisk desktop program without a display.\n"
      "\n"
      "Options:\n"
      "  --home DIR     the data home (default: TAVRISK_HOME, else the program's folder)\n"
      "  --help, -h     show this text (COMMAND --help or help COMMAND: that command's usage)\n"
      "  --version, -V  show the program's version\n"
      "  --             ends the options: every word after it is an argument\n"
      "\n"
      "Commands:\n";
  for (const CommandUsage& usage : kCommandUsages) text += usage.text;
  return text + "\n" + std::string(kExitCodes);
}

// The views point into the constant table, so the caller may keep them without copying.
std::vector<std::string_view> CommandNames() {
  std::vector<std::string_view> names;
  for (const CommandUsage& usage : kCommandUsages) names.emplace_back(usage.command);
  return names;
}

namespace {
// The keys of a profile and what each holds, for the usage of app and company.
template <class Info>
std::string KeyList(std::span<const FieldRule<Info>> rules) {
  // Starts with a line break to set the keys apart from the usage text they are appended to. A
  // template because the rules of an application and of a company are typed by different profiles.
  std::string text = "\nKeys:\n";
  for (const FieldRule<Info>& rule : rules) {
    std::string line = "  " + std::string(rule.key);
    // Pads the key so that the meanings line up at column 14, yet leaves at least one space after
    // a long key: "  NAME" grows from 6 to 14 characters, while a key of 14 letters gives 16 and
    // grows to 17.
    line.resize(std::max<std::size_t>(line.size() + 1, 14), ' ');
    line += rule.meaning;
    if (!rule.choices.empty()) {
      line += ": ";
      for (std::size_t i = 0; i < rule.choices.size(); ++i)
        line += (i ? ", " : "") + std::string(rule.choices[i]);
    }
    if (rule.filter == KeyFilter::DigitsOnly) line += ", digits only";
    // A maxLength of 0 stands for no limit to mention.
    if (rule.maxLength != 0) line += ", at most " + std::to_string(rule.maxLength);
    // Such a key is still listed with its meaning, marked so that nobody tries to set it through
    // this command.
    if (rule.setBy) line += " (not set here)";
    text += line + "\n";
  }
  return text;
}
}  // namespace

// The usage of one command, with the keys of the profile added for app and company. A name that is
// not in the table gets the full usage, so the caller need not check it first.
std::string CommandUsageText(std::string_view command) {
  for (const CommandUsage& usage : kCommandUsages) {
    if (usage.command != command) continue;
    // Stays empty for the other commands, which leaves just a blank line between the usage and the
    // exit codes. The keys come from the rule tables at the time of the call, so the list follows
    // a change of the rules.
    std::string keys;
    if (command == "app") keys = KeyList(AppFieldRules());
    if (command == "company") keys = KeyList(CompanyFieldRules());
    return "Usage: tavrisk-cli [--home DIR]\n" + std::string(usage.text) + keys + "\n" +
           std::string(kExitCodes);
  }
  return UsageText();
}

}  // namespace tavrisk::cli
