/*
 * Expands one script text for an application and prints the result, as a try-out of what a posted
 * row would get. The script comes from the command line or a file, is held in the data code page
 * throughout, and is turned into UTF-8 only when printed. The words are checked before the
 * application is opened, and the site has to be selected before the row is built, because the row
 * takes its site from the Site Builder.
 */
#include <iostream>

#include "cli/commands.hpp"
#include "cli/open_application.hpp"
#include "cli/terminal_prompter.hpp"
#include "common/cp1252.hpp"
#include "common/name_list.hpp"
#include "common/text_file.hpp"
#include "engines/eng_build.hpp"

namespace tavrisk::cli {

// expand [--check] --app APP [--site SITE] [--cat1 TEXT] [--cat2 TEXT] (TEXT | --file F)
int ExpandCommand(const DataHomeChoice& home, std::vector<std::string> args, std::ostream& out,
                  std::ostream& err) {
  std::string error;
  const auto options = ParseCommandOptions(args,
                                           {{"--check", false},
                                            {"--app", true},
                                            {"--site", true},
                                            {"--cat1", true},
                                            {"--cat2", true},
                                            {"--file", true}},
                                           error);
  if (!options) {
    err << "tavrisk-cli: " << error << "\n";
    return kExitUsage;
  }
  const bool check = options->Has("--check");
  const auto app = options->Value("--app");
  const auto site = options->Value("--site");
  const auto cat1 = options->Value("--cat1");
  const auto cat2 = options->Value("--cat2");
  const auto file = options->Value("--file");
  const std::vector<std::string>& texts = options->positional;
  // A missing --app is reported first; the next test leaves an error already set alone.
  if (!app) error = "expand needs --app APP";
  // With --file no plain argument may be left over; without it there must be exactly one.
  if (error.empty() && (file ? !texts.empty() : texts.size() != 1))
    error = "expand needs one TEXT or --file F";
  if (!error.empty()) {
    err << "tavrisk-cli: " << error << "\n";
    return kExitUsage;
  }

  // Arguments come from a UTF-8 terminal; data files are in the data code page.
  std::string script;
  if (file) {
    std::optional<std::string> bytes;
    try {
      bytes = ReadFileBytes(*file);
    } catch (const FileError& failure) {
      // A FileError ends as a failure, while a file that gives no bytes counts as bad usage, like
      // a mistyped name.
      err << "tavrisk-cli: " << Cp1252ToUtf8(failure.what()) << "\n";
      return kExitFailures;
    }
    if (!bytes) {
      err << "tavrisk-cli: cannot read " << *file << "\n";
      return kExitUsage;
    }
    // Taken byte for byte: converting a file that is already in the code page would garble its
    // accented letters.
    script = *bytes;
  } else {
    script = Utf8ToCp1252(texts[0]);
  }

  // Declared before ws, so that they are destroyed after it.
  SystemClock clock;
  TerminalPrompter prompter(err);
  int exitCode = kExitOk;
  const auto ws = OpenApplication(home, prompter, clock, *app, err, exitCode);
  if (!ws) return exitCode;
  // The name is tried as given first, then looked up without regard to case; only when both find
  // nothing is it an error.
  if (site && !ws->Builder().SelectSiteNamed(Utf8ToCp1252(*site))) {
    const auto& sites = ws->Builder().Sites();
    const int index = FindIgnoringCase(sites, Utf8ToCp1252(*site));
    if (index < 0) {
      err << "tavrisk-cli: no site named " << *site << "\n";
      return kExitUsage;
    }
    ws->Builder().SelectSite(index);
  }
  // A site file that could not be read was told: its scripts' inputs are not all there.
  if (site && !ws->Builder().LoadProblem().empty()) return kExitFailures;

  // The row being posted: the given categories, with the site of the Site Builder.
  SiteRow row;
  // Taken from the selected engine, not from the typed word, so --site in another case still gives
  // the engine's own spelling.
  row.Site = ws->Builder().Engine().name;
  row.Category1 = Utf8ToCp1252(cat1.value_or(""));
  row.Category2 = Utf8ToCp1252(cat2.value_or(""));
  const RowScriptInputs inputs(*ws, row);
  const ScriptExpansion result =
      ws->Engines().ExpandScript(script, check ? ExpandMode::Check : ExpandMode::Live, inputs);
  // On a script error only the message is printed, to err, and out stays empty.
  if (result.scriptError) {
    err << "Script Error! -> [" << Cp1252ToUtf8(result.scriptErrorText) << "]\n";
    return kExitFailures;
  }
  // No line end is added: the output is the expanded text and nothing more.
  out << Cp1252ToUtf8(result.text);
  return kExitOk;
}

}  // namespace tavrisk::cli
