// settings [get KEY | set KEY (VALUE | --stdin)]: the settings dialog's keys without the
// dialog. A password is only ever read from standard input and stored through the same
// password store as the desktop's; it is never printed.

#include <algorithm>
#include <iostream>
#include <iterator>
#include <ostream>

#include "cli/commands.hpp"
#include "cli/open_application.hpp"
#include "cli/run_json.hpp"
#include "cli/terminal_prompter.hpp"
#include "common/cp1252.hpp"

namespace tavrisk::cli {

namespace {
constexpr const char* kUsage =
    "usage: settings | settings get KEY | settings set KEY VALUE | settings set KEY --stdin";

// What a setting shows: a password only whether it is set.
std::string Shown(const Settings& settings, const std::string& key) {
  const std::string value = DialogKeyValue(settings, key).value_or("");
  if (IsPasswordKey(key)) return value.empty() ? "" : "(set)";
  return Cp1252ToUtf8(value);
}

// Standard input without its last line break.
std::string ReadStandardInput() {
  std::string text(std::istreambuf_iterator<char>(std::cin), {});
  if (!text.empty() && text.back() == '\n') text.pop_back();
  if (!text.empty() && text.back() == '\r') text.pop_back();
  return text;
}
}  // namespace

int SettingsCommand(const DataHomeChoice& home, std::vector<std::string> args, std::ostream& out,
                    std::ostream& err) {
  std::string error;
  const auto options = ParseCommandOptions(args, {{"--stdin", false}, {"--json", false}}, error);
  if (!options) {
    err << "tavrisk-cli: " << error << "\n";
    return kExitUsage;
  }
  const std::vector<std::string>& words = options->positional;
  const bool fromInput = options->Has("--stdin");
  const std::string action = words.empty() ? "" : words[0];
  const bool json = options->Has("--json");
  const bool shape = (action.empty() && !fromInput) ||
                     (action == "get" && words.size() == 2 && !fromInput) ||
                     (action == "set" && words.size() == (fromInput ? 2u : 3u));
  if (!shape || (json && !action.empty())) {
    err << "tavrisk-cli: " << kUsage << "\n";
    return kExitUsage;
  }
  const std::vector<std::string> keys = DialogKeyNames();
  if (!action.empty() && std::find(keys.begin(), keys.end(), words[1]) == keys.end()) {
    err << "tavrisk-cli: settings: no setting named " << words[1] << "\n";
    return kExitUsage;
  }
  if (action == "set" && IsPasswordKey(words[1]) && !fromInput) {
    err << "tavrisk-cli: settings: " << words[1]
        << " is a password: give it on standard input with --stdin, never on the command "
           "line\n";
    return kExitUsage;
  }

  const TerminalHome opened(home, err);
  if (!opened.ws) return opened.exitCode;
  const OpenedWorkspace& ws = opened.ws;
  // A settings file that could not be read was told; its defaults are not the settings.
  if (!ws->Config().LoadProblem().empty()) return kExitFailures;
  const Settings& current = ws->Config().Values();
  if (action.empty() && json) {
    // For scripts: one object of the keys; a password only says whether it is set.
    out << "{";
    for (std::size_t i = 0; i < keys.size(); ++i)
      out << (i ? ",\n " : "") << JsonString(keys[i]) << ": "
          << JsonString(Utf8ToCp1252(Shown(current, keys[i])));
    out << "}\n";
    return kExitOk;
  }
  if (action.empty()) {
    for (const std::string& key : keys) out << key << "=" << Shown(current, key) << "\n";
    return kExitOk;
  }
  if (action == "get") {
    out << Shown(current, words[1]) << "\n";
    return kExitOk;
  }
  Settings changed = current;
  const std::string value = fromInput ? ReadStandardInput() : words[2];
  // Values are kept in the data files' code page.
  if (const std::string refusal = SetDialogKey(changed, words[1], Utf8ToCp1252(value));
      !refusal.empty()) {
    err << "tavrisk-cli: settings: " << refusal << "\n";
    return kExitUsage;
  }
  // Written as the dialog's OK writes it; a failure was shown.
  return ws->Config().ApplyDialog(changed) ? kExitOk : kExitFailures;
}

}  // namespace tavrisk::cli
