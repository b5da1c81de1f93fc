// app show|set|new|delete and company show|set|new|delete: the profile pages of the desktop
// without the pages. A value is checked against the form's rules before anything is opened
// for writing, and saved by the pages' own Save.

#include <algorithm>
#include <filesystem>
#include <ostream>

#include "cli/commands.hpp"
#include "cli/open_application.hpp"
#include "cli/run_json.hpp"
#include "cli/terminal_prompter.hpp"
#include "common/cp1252.hpp"
#include "common/name_list.hpp"
#include "common/text_file.hpp"
#include "profiles/field_rules.hpp"

namespace tavrisk::cli {

namespace {

// Either "SUBCOMMAND" of the command's words, and the rest.
struct Subcommand {
  // Empty when the command was given no words or its first word is an option; RunSubcommand then
  // asks for a subcommand instead of calling the word unknown.
  std::string name;
  std::vector<std::string> words;
};

// Takes the first word as the name unless it starts with a dash: "set --app Foo KEY=x" gives the
// name "set" and the words "--app", "Foo" and "KEY=x". With "--app Foo" the name stays empty and
// both words are kept.
Subcommand SplitSubcommand(std::vector<std::string> args) {
  Subcommand sub;
  if (!args.empty() && !args.front().starts_with("-")) {
    sub.name = args.front();
    args.erase(args.begin());
  }
  sub.words = std::move(args);
  return sub;
}

// Prints the reason, then the usage of the whole command, and returns the exit code so that a
// caller can end with it directly.
int UsageError(const std::string& command, const std::string& text, std::ostream& err) {
  err << "tavrisk-cli: " << text << "\n" << CommandUsageText(command);
  return kExitUsage;
}

// A choice among the names of a list (the exact name, else the only one equal ignoring case),
// or -1 after a message listing them.
int ChooseNamed(const std::vector<std::string>& list, const std::string& name, const char* what,
                std::ostream& err) {
  // The index found may be 0, so the test is for zero or more. Callers treat any negative result
  // as already reported and add no message of their own.
  if (const int exact =
          FindNamed(list, name, [](const std::string& e) -> const std::string& { return e; });
      exact >= 0)
    return exact;
  err << "tavrisk-cli: no " << what << " named " << Cp1252ToUtf8(name) << "; the " << what
      << " list holds: ";
  // The separator goes before every name but the first, so two names read "A, B"; an empty list
  // reads "nothing".
  for (std::size_t i = 0; i < list.size(); ++i) err << (i ? ", " : "") << Cp1252ToUtf8(list[i]);
  err << (list.empty() ? "nothing" : "") << "\n";
  return -1;
}

// Prints the keys in the order of the rules, for the application and the company alike. Each rule
// points either to a single text (field) or to a text of several lines (lines); a null field is
// the sign to read lines, so a rule with neither would not work here.
template <class Info>
void PrintProfile(std::span<const FieldRule<Info>> rules, const Info& info, bool json,
                  std::ostream& out) {
  if (json) {
    // For scripts: one object of the keys; a text of several lines is an array of its lines.
    out << "{";
    // JSON allows no comma after the last member, so the comma is written before each member
    // except the first.
    bool first = true;
    for (const FieldRule<Info>& rule : rules) {
      out << (first ? "" : ",\n ") << JsonString(rule.key) << ": ";
      first = false;
      if (rule.field) {
        out << JsonString(info.*rule.field);
        continue;
      }
      out << "[";
      // The array is written even for a text without lines, as [], so a script finds the key in
      // every case. The plain form below prints nothing for such a key.
      const std::vector<std::string>& lines = info.*rule.lines;
      for (std::size_t i = 0; i < lines.size(); ++i) out << (i ? ", " : "") << JsonString(lines[i]);
      out << "]";
    }
    out << "}\n";
    return;
  }
  for (const FieldRule<Info>& rule : rules) {
    if (rule.field) {
      out << rule.key << "=" << Cp1252ToUtf8(info.*rule.field) << "\n";
      continue;
    }
    // One KEY= line a line of the text.
    for (const std::string& line : info.*rule.lines)
      out << rule.key << "=" << Cp1252ToUtf8(line) << "\n";
  }
}

// The stored texts are in the data files' code page and are converted for the terminal; the arrow
// is written between the old and the new value. An empty list of changes prints nothing.
void PrintChanges(const std::vector<FieldChange>& changes, std::ostream& out) {
  for (const FieldChange& change : changes)
    out << change.key << ": " << Cp1252ToUtf8(change.before) << " \u2192 "
        << Cp1252ToUtf8(change.after) << "\n";
}

// A value as given: "@FILE" reads it from FILE (UTF-8, without its last line break). The
// text becomes the data files' code page; nullopt after a message when it cannot.
std::optional<std::string> GivenValue(const std::string& key, const std::string& given,
                                      std::ostream& err) {
  // A value that does not begin with @ is used as typed, line breaks and all; the trimming below
  // applies to files alone.
  std::string utf8 = given;
  if (given.starts_with("@")) {
    // Empty and failed are told apart: no value after the call is reported as a missing file,
    // while an exception carries its own reason in the data files' code page.
    std::optional<std::string> bytes;
    try {
      bytes = ReadFileBytes(given.substr(1));
    } catch (const std::exception& error) {
      err << "tavrisk-cli: " << key << ": " << Cp1252ToUtf8(error.what()) << "\n";
      return std::nullopt;
    }
    if (!bytes) {
      err << "tavrisk-cli: " << key << ": no file " << given.substr(1) << "\n";
      return std::nullopt;
    }
    utf8 = std::move(*bytes);
    // The UTF-8 byte order mark would otherwise count as a character of the value, and one that
    // Windows Latin-1 cannot hold.
    if (utf8.starts_with("\xEF\xBB\xBF")) utf8.erase(0, 3);
    // The order matters for Windows line ends: "text\r\n" loses the line feed first and then the
    // carriage return. One break at most is removed, so "text\n\n" keeps its first line feed.
    if (utf8.ends_with("\n")) utf8.pop_back();
    if (utf8.ends_with("\r")) utf8.pop_back();
  }
  // The exact conversion gives no value for a character it cannot store, so the user gets a
  // refusal rather than a changed text in the profile.
  auto text = Utf8ToCp1252Exactly(utf8);
  if (!text)
    err << "tavrisk-cli: " << key
        << ": holds characters the data files' code page (Windows Latin-1) cannot store\n";
  return text;
}

// The KEY=VALUE words, each checked against its field's rules. nullopt after a message for
// each one refused: then nothing is changed.
template <class Info>
using CheckedValues = std::vector<std::pair<const FieldRule<Info>*, CheckedValue>>;

// Checks every word even after one was refused, so that one run reports all the mistakes; the flag
// then makes the whole result empty. The rule's pointer is kept beside each checked value, which
// lets AppSet and CompanySet write to the right member without looking up the key again. The order
// of the words is kept.
template <class Info>
std::optional<CheckedValues<Info>> ReadProfileValues(
    const std::vector<std::string>& words, const FieldRule<Info>* (*find)(std::string_view),
    CheckedValue (*check)(const FieldRule<Info>&, std::string_view),
    std::span<const FieldRule<Info>> rules, std::ostream& err) {
  CheckedValues<Info> values;
  bool refused = false;
  for (const std::string& word : words) {
    // Splits at the first equals sign, so "KEY=a=b" is the key KEY with the value "a=b", and
    // "KEY=" is an empty value that still goes through the field's check. Without an equals sign
    // substr takes the whole word as the key.
    const std::size_t equals = word.find('=');
    const std::string key = word.substr(0, equals);
    // A word without an equals sign gets no rule, even if it spells a known key, and so lands in
    // the message below.
    const FieldRule<Info>* rule = equals == std::string::npos ? nullptr : find(key);
    if (!rule) {
      err << "tavrisk-cli: " << (equals == std::string::npos ? "not KEY=VALUE: " : "no key ")
          << word.substr(0, equals);
      std::vector<std::string_view> keys;
      for (const FieldRule<Info>& known : rules) keys.emplace_back(known.key);
      // A near key is suggested just for a word of the right form; for one without an equals sign
      // the form is the mistake to tell.
      if (const auto near = NearestWord(key, keys); near && equals != std::string::npos)
        err << ". Did you mean " << *near << "?";
      err << "\n";
      refused = true;
      continue;
    }
    // Both words of a repeated key lead to the same rule, so comparing the pointers is enough.
    // AppSet relies on this: it keeps a single company index for the whole command.
    const auto twice = [&](const auto& taken) { return taken.first == rule; };
    if (std::any_of(values.begin(), values.end(), twice)) {
      err << "tavrisk-cli: " << rule->key << " given twice\n";
      refused = true;
      continue;
    }
    const auto text = GivenValue(rule->key, word.substr(equals + 1), err);
    if (!text) {
      refused = true;
      continue;
    }
    // The check may hand back the value in the form to store, as one text or as lines, which is
    // why its result is kept and not the text that was read.
    CheckedValue checked = check(*rule, *text);
    if (!checked.refusal.empty()) {
      err << "tavrisk-cli: " << Cp1252ToUtf8(checked.refusal) << "\n";
      refused = true;
      continue;
    }
    values.emplace_back(rule, std::move(checked));
  }
  // One refused word discards the accepted ones too, so a caller can't apply half of what was
  // asked.
  if (refused) return std::nullopt;
  return values;
}

// --- app ---

int AppShow(const DataHomeChoice& home, const std::vector<std::string>& words, std::ostream& out,
            std::ostream& err) {
  // The options are parsed before the home is opened, so a usage error ends here without touching
  // the disk.
  const auto options =
      ParseAppCommandOptions("app", words, {{"--app", true}, {"--json", false}}, err);
  if (!options) return kExitUsage;
  TerminalPrompter prompter(err);
  SystemClock clock;
  int exitCode = kExitOk;
  const auto ws = OpenApplication(home, prompter, clock, *options->Value("--app"), err, exitCode);
  if (!ws) return exitCode;
  // A copy, because the company name is replaced for display and the workspace's own profile must
  // stay as loaded.
  AppInfo shown = ws->Profiles().App();
  // The company a save records: the one shown beside the application.
  shown.CONAME = ws->Profiles().Company().CONAME;
  PrintProfile(AppFieldRules(), shown, options->Has("--json"), out);
  return kExitOk;
}

// Everything that can be checked without the data home comes first, then the home is opened, the
// company is looked up, and only then do the setters run. Saving comes last, and the changes are
// printed once it has succeeded.
int AppSet(const DataHomeChoice& home, const std::vector<std::string>& words, std::ostream& out,
           std::ostream& err) {
  const auto options = ParseCommandOptionsOrUsage("app", words, {{"--app", true}}, err);
  if (!options) return kExitUsage;
  if (!options->Value("--app")) return UsageError("app", "app set needs --app APP", err);
  if (options->positional.empty())
    return UsageError("app", "app set needs at least one KEY=VALUE", err);
  // A refused value ends the command before OpenApplication, so no home is made and no lock is
  // taken for it.
  const auto values = ReadProfileValues<AppInfo>(options->positional, FindAppFieldRule,
                                                 CheckAppValue, AppFieldRules(), err);
  if (!values) return kExitUsage;

  TerminalPrompter prompter(err);
  SystemClock clock;
  int exitCode = kExitOk;
  const auto ws = OpenApplication(home, prompter, clock, *options->Value("--app"), err, exitCode);
  if (!ws) return exitCode;
  ProfileService& profiles = ws->Profiles();
  // The company is a choice of the company list, which only the data home knows.
  int company = -1;
  // Looked up in a pass of its own, before the first setter: with "KEY=x CONAME=Unknown" the
  // command ends here and KEY is not changed either. The index stays -1 when no company was given,
  // and then nothing below reads it.
  for (const auto& [rule, value] : *values)
    if (rule->field == &AppInfo::CONAME &&
        (company = ChooseNamed(profiles.CompanyList(), value.text, "company", err)) < 0)
      return kExitUsage;
  // Copied before the setters run, to be compared with the state after the save. The selected
  // company's name stands in for the stored one on both sides, so that choosing another company
  // shows up as a change of CONAME.
  AppInfo before = profiles.App();
  before.CONAME = profiles.Company().CONAME;
  // The company is set by selecting it in the list, a text of several lines through SetAppLines,
  // and anything else as one field. The company has to be tested first, since its rule has a field
  // like the last group.
  for (const auto& [rule, value] : *values) {
    if (rule->field == &AppInfo::CONAME)
      profiles.SelectCompany(company);
    else if (rule->lines)
      profiles.SetAppLines(rule->lines, value.lines);
    else
      (void)profiles.SetAppField(rule->field, value.text);
  }
  // As on leaving the eight-character name's field (the value was checked already).
  for (const auto& [rule, value] : *values)
    if (rule->field == &AppInfo::CHAR8) profiles.FinishChar8Name();
  // The pages' "Save Application": the application, its company, a site list if it has none.
  profiles.SaveApplicationAndCompany();
  // The save's outcome is read from two signs: the application still being flagged as changed, or
  // an error shown by the prompter on the way. Either one ends the command without a list of
  // changes.
  if (ws->Flags().AppChanged || prompter.ErrorShown()) return kExitFailures;
  // Read again from the service, not put together from the words given, so the list shows what the
  // profile holds after the save, including fields the service itself altered.
  AppInfo after = profiles.App();
  after.CONAME = profiles.Company().CONAME;
  PrintChanges(DescribeAppChanges(before, after), out);
  return kExitOk;
}

// Makes the application through the same call as the desktop's dialog, with the answer laid ready
// beforehand. The company, if given, is selected before that, so an unknown one ends the command
// with nothing made.
int AppNew(const DataHomeChoice& home, const std::vector<std::string>& words, std::ostream& out,
           std::ostream& err) {
  const auto options = ParseCommandOptionsOrUsage("app", words, {{"--company", true}}, err);
  if (!options) return kExitUsage;
  if (options->positional.size() != 1) return UsageError("app", "app new needs one NAME", err);
  const std::string name = Utf8ToCp1252(options->positional[0]);

  TerminalPrompter prompter(err);
  SystemClock clock;
  int exitCode = kExitOk;
  // The application does not exist yet; its name is passed so that the lock text of a writing
  // command can say which application it works on.
  const auto ws = OpenHome(home, prompter, clock, err, exitCode, name);
  if (!ws) return exitCode;
  ProfileService& profiles = ws->Profiles();
  if (const auto company = options->Value("--company")) {
    const int index = ChooseNamed(profiles.CompanyList(), Utf8ToCp1252(*company), "company", err);
    if (index < 0) return kExitUsage;
    profiles.SelectCompany(index);
  }
  // The name dialog of "New Application", answered with the name given.
  prompter.AnswerNameWith(name);
  // Success is seen by the list having grown, since NewApplication's result is not looked at here.
  // The size has to be taken before the call.
  const std::size_t before = profiles.AppList().size();
  profiles.NewApplication();
  if (profiles.AppList().size() == before) return kExitFailures;  // the reason was shown
  out << "Made " << Cp1252ToUtf8(profiles.App().NAME);
  if (!profiles.Company().CONAME.empty()) out << " of " << Cp1252ToUtf8(profiles.Company().CONAME);
  out << "\n";
  // The application is on the list by now, but an error shown along the way still makes the exit
  // code a failure, so a script can see both the "Made" line and a failing code.
  return prompter.ErrorShown() ? kExitFailures : kExitOk;
}

// Selects the application first, because DeleteApplication works on the one shown.
int AppDelete(const DataHomeChoice& home, const std::vector<std::string>& words, std::ostream& out,
              std::ostream& err) {
  const auto options = ParseCommandOptionsOrUsage("app", words, {{"--yes", false}}, err);
  if (!options) return kExitUsage;
  if (options->positional.size() != 1) return UsageError("app", "app delete needs one APP", err);
  // The second argument lets --yes stand for the answer to the question.
  TerminalPrompter prompter(err, options->Has("--yes"));
  SystemClock clock;
  int exitCode = kExitOk;
  const auto ws = OpenApplication(home, prompter, clock, options->positional[0], err, exitCode);
  if (!ws) return exitCode;
  ProfileService& profiles = ws->Profiles();
  // Copied before the deletion, as the profile shown afterwards need not be the deleted one, and
  // the closing message needs its name.
  const std::string name = profiles.App().NAME;
  const std::size_t before = profiles.AppList().size();
  // "Delete Application": asked, and without --yes answered No.
  profiles.DeleteApplication();
  // An unchanged size covers a declined question as well as a deletion that failed; both end with
  // kExitFailures.
  if (profiles.AppList().size() == before) return kExitFailures;
  out << "Deleted " << Cp1252ToUtf8(name) << "\n";
  return prompter.ErrorShown() ? kExitFailures : kExitOk;
}

// --- company ---

// The workspace with the named company selected, as the user picks it in the company list.
OpenedWorkspace OpenCompany(const DataHomeChoice& home, TerminalPrompter& prompter,
                            const Clock& clock, const std::string& company, std::ostream& err,
                            int& exitCode) {
  // No application is named here, so the home opens with its usual one, and the lock text has no
  // application's name added.
  auto ws = OpenHome(home, prompter, clock, err, exitCode);
  if (!ws) return {};
  // ChooseNamed has printed the reason when it returns a negative index, so this adds just the
  // exit code. The opened workspace is given up on that path, and its lock with it.
  const int index =
      ChooseNamed(ws->Profiles().CompanyList(), Utf8ToCp1252(company), "company", err);
  if (index < 0) {
    exitCode = kExitUsage;
    return {};
  }
  // A company that is shown already is not selected again.
  if (index != ws->Profiles().CompanyIndex()) ws->Profiles().SelectCompany(index);
  return ws;
}

// Company names go through --company, so a stray word is a usage error rather than being ignored.
int CompanyShow(const DataHomeChoice& home, const std::vector<std::string>& words,
                std::ostream& out, std::ostream& err) {
  const auto options =
      ParseCommandOptionsOrUsage("company", words, {{"--company", true}, {"--json", false}}, err);
  if (!options) return kExitUsage;
  if (!options->Value("--company") || !options->positional.empty())
    return UsageError("company", "company show needs --company COMPANY", err);
  TerminalPrompter prompter(err);
  SystemClock clock;
  int exitCode = kExitOk;
  const auto ws = OpenCompany(home, prompter, clock, *options->Value("--company"), err, exitCode);
  if (!ws) return exitCode;
  PrintProfile(CompanyFieldRules(), ws->Profiles().Company(), options->Has("--json"), out);
  return kExitOk;
}

// Follows the order of AppSet: values checked first, then the home opened, the fields set, the
// page saved and the differences printed. Every company value is written as a single text, so
// there is no branch for lines or for a choice from a list.
int CompanySet(const DataHomeChoice& home, const std::vector<std::string>& words, std::ostream& out,
               std::ostream& err) {
  const auto options = ParseCommandOptionsOrUsage("company", words, {{"--company", true}}, err);
  if (!options) return kExitUsage;
  if (!options->Value("--company"))
    return UsageError("company", "company set needs --company COMPANY", err);
  if (options->positional.empty())
    return UsageError("company", "company set needs at least one KEY=VALUE", err);
  const auto values = ReadProfileValues<CompanyInfo>(options->positional, FindCompanyFieldRule,
                                                     CheckCompanyValue, CompanyFieldRules(), err);
  if (!values) return kExitUsage;
  TerminalPrompter prompter(err);
  SystemClock clock;
  int exitCode = kExitOk;
  const auto ws = OpenCompany(home, prompter, clock, *options->Value("--company"), err, exitCode);
  if (!ws) return exitCode;
  ProfileService& profiles = ws->Profiles();
  // A copy taken before the setters; a reference could end up showing the new values on both sides
  // of the comparison.
  const CompanyInfo before = profiles.Company();
  for (const auto& [rule, value] : *values) profiles.SetCompanyField(rule->field, value.text);
  // The page's "Save Company".
  if (!profiles.SaveCompany()) return kExitFailures;
  PrintChanges(DescribeCompanyChanges(before, profiles.Company()), out);
  return kExitOk;
}

// Takes no options: the empty list passed to the parser leaves the one NAME as the sole word
// accepted.
int CompanyNew(const DataHomeChoice& home, const std::vector<std::string>& words, std::ostream& out,
               std::ostream& err) {
  const auto options = ParseCommandOptionsOrUsage("company", words, {}, err);
  if (!options) return kExitUsage;
  if (options->positional.size() != 1)
    return UsageError("company", "company new needs one NAME", err);
  TerminalPrompter prompter(err);
  SystemClock clock;
  int exitCode = kExitOk;
  const auto ws = OpenHome(home, prompter, clock, err, exitCode);
  if (!ws) return exitCode;
  ProfileService& profiles = ws->Profiles();
  // The name dialog of "New Company", answered with the name given.
  prompter.AnswerNameWith(Utf8ToCp1252(options->positional[0]));
  // As in AppNew, the count before and after the call tells whether the company was made, for a
  // name refused by the service leaves the list as it was.
  const std::size_t before = profiles.CompanyList().size();
  profiles.NewCompany();
  if (profiles.CompanyList().size() == before) return kExitFailures;  // the reason was shown
  out << "Made " << Cp1252ToUtf8(profiles.Company().CONAME) << "\n";
  return kExitOk;
}

// Selects the company through OpenCompany, since DeleteCompany takes no name and works on the one
// selected.
int CompanyDelete(const DataHomeChoice& home, const std::vector<std::string>& words,
                  std::ostream& out, std::ostream& err) {
  const auto options = ParseCommandOptionsOrUsage("company", words, {{"--yes", false}}, err);
  if (!options) return kExitUsage;
  if (options->positional.size() != 1)
    return UsageError("company", "company delete needs one COMPANY", err);
  TerminalPrompter prompter(err, options->Has("--yes"));
  SystemClock clock;
  int exitCode = kExitOk;
  const auto ws = OpenCompany(home, prompter, clock, options->positional[0], err, exitCode);
  if (!ws) return exitCode;
  ProfileService& profiles = ws->Profiles();
  // Taken while the company is still selected; after the deletion Company() no longer has to be
  // the one the message is about.
  const std::string name = profiles.Company().CONAME;
  const std::size_t before = profiles.CompanyList().size();
  // "Delete Company": asked, and without --yes answered No.
  profiles.DeleteCompany();
  if (profiles.CompanyList().size() == before) return kExitFailures;
  out << "Deleted " << Cp1252ToUtf8(name) << "\n";
  return kExitOk;
}

// One row of a command's table: the word typed and the function that runs it. All the functions
// share one signature, so a new subcommand needs just a function of that form and a row in
// AppCommand or CompanyCommand.
struct Action {
  std::string_view name;
  int (*run)(const DataHomeChoice&, const std::vector<std::string>&, std::ostream&, std::ostream&);
};

// Runs the first action whose name equals the word exactly and returns its exit code. No action
// has an empty name, so a missing subcommand falls through to the usage error, as does an unknown
// one. The text naming the four choices is fixed and has to be changed along with the tables.
int RunSubcommand(const char* command, std::initializer_list<Action> actions,
                  const DataHomeChoice& home, std::vector<std::string> args, std::ostream& out,
                  std::ostream& err) {
  const Subcommand sub = SplitSubcommand(std::move(args));
  for (const Action& action : actions)
    if (action.name == sub.name) return action.run(home, sub.words, out, err);
  std::vector<std::string_view> names;
  for (const Action& action : actions) names.push_back(action.name);
  std::string text = std::string(command) + " needs one of show, set, new, delete";
  if (!sub.name.empty()) {
    text = "unknown " + std::string(command) + " command " + sub.name;
    // For an unknown word the nearest of the table's names is offered when there is one; otherwise
    // the message ends with the word itself.
    if (const auto near = NearestWord(sub.name, names)) text += ". Did you mean " + *near + "?";
  }
  return UsageError(command, text, err);
}

}  // namespace

// The words are moved on to the split, which cuts the subcommand off and hands the rest to the
// action.
int AppCommand(const DataHomeChoice& home, std::vector<std::string> args, std::ostream& out,
               std::ostream& err) {
  return RunSubcommand("app",
                       {{"show", AppShow}, {"set", AppSet}, {"new", AppNew}, {"delete", AppDelete}},
                       home, std::move(args), out, err);
}

int CompanyCommand(const DataHomeChoice& home, std::vector<std::string> args, std::ostream& out,
                   std::ostream& err) {
  return RunSubcommand(
      "company",
      {{"show", CompanyShow}, {"set", CompanySet}, {"new", CompanyNew}, {"delete", CompanyDelete}},
      home, std::move(args), out, err);
}

}  // namespace tavrisk::cli
