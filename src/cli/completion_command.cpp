// completion bash|zsh|fish: a shell's completion of the commands, their options, and the names
// of the applications and sites of the data home (asked of the program as the line is typed,
// with the line's --home).

#include <ostream>
#include <regex>
#include <set>
#include <string>

#include "cli/cli_args.hpp"
#include "cli/commands.hpp"
#include "profiles/field_rules.hpp"

namespace tavrisk::cli {

namespace {

// A command's options as its usage names them.
std::string OptionsOf(std::string_view command) {
  // The usage text is the source of the options, so a new option is completed once its usage names
  // it. Everything from "Exit codes:" on is cut off, so an option mentioned only there is not
  // offered; without that heading find() gives npos and substr() keeps the whole text.
  const std::string usage = CommandUsageText(command);
  const std::string own = usage.substr(0, usage.find("Exit codes:"));
  // Static, because compiling a regex is costly and this function runs once for each command.
  static const std::regex option("--[a-z0-9-]+");
  // The set drops repeats and sorts: a usage naming --site, --app and --app again gives "--app
  // --site". --home is left out because both scripts offer it apart from the single commands.
  std::set<std::string> names;
  for (std::sregex_iterator it(own.begin(), own.end(), option), end; it != end; ++it)
    if (it->str() != "--home") names.insert(it->str());
  std::string text;
  for (const std::string& name : names) text += (text.empty() ? "" : " ") + name;
  return text;
}

std::string CommandList() {
  std::string text;
  for (const std::string_view command : CommandNames())
    text += (text.empty() ? "" : " ") + std::string(command);
  // help is added by hand; the scripts count on CommandNames() for the other names.
  return text + " help";
}

// The keys of app set and company set, each as "KEY=".
template <class Info>
std::string KeyWords(std::span<const FieldRule<Info>> rules) {
  // A rule with setBy is passed over, so its key is not offered. The "=" is part of the word
  // because the value follows it directly, which is also why the bash script asks for no space
  // after these words.
  std::string text;
  for (const FieldRule<Info>& rule : rules)
    if (!rule.setBy) text += (text.empty() ? "" : " ") + std::string(rule.key) + "=";
  return text;
}

// The script first walks the words before the cursor. For "--home D app set na" it keeps
// home=(--home D), cmd=app and sub=set, then offers the keys that begin with "na". The option just
// before the cursor is looked at before the command, so --app and --site complete names wherever
// they stand.
std::string BashScript() {
  std::string cases;
  // completion gets a branch of its own further down. A shell's case takes the first match, so a
  // generated branch here would hide it and its three shell names.
  for (const std::string_view command : CommandNames())
    if (command != "completion")
      cases += "    " + std::string(command) + ") opts=\"" + OptionsOf(command) + " --help\" ;;\n";
  // IFS is local, so changing it does not leak into the user's shell; it becomes a newline where
  // names are listed, which keeps a name with spaces in one piece. The inner calls drop their
  // error output, which would otherwise land in the line being typed.
  return "# bash completion for tavrisk-cli\n"
         "_tavrisk_cli() {\n"
         "  local cur=\"${COMP_WORDS[COMP_CWORD]}\" prev=\"${COMP_WORDS[COMP_CWORD-1]}\"\n"
         "  local home=() cmd=\"\" sub=\"\" i opts=\"\" IFS=$' \\t\\n'\n"
         "  for ((i = 1; i < COMP_CWORD; i++)); do\n"
         "    case \"${COMP_WORDS[i]}\" in\n"
         "      --home) home=(--home \"${COMP_WORDS[i+1]}\"); ((i++)) ;;\n"
         "      -*) ;;\n"
         "      *) if [ -z \"$cmd\" ]; then cmd=\"${COMP_WORDS[i]}\"; "
         "elif [ -z \"$sub\" ]; then sub=\"${COMP_WORDS[i]}\"; fi ;;\n"
         "    esac\n"
         "  done\n"
         "  case \"$prev\" in\n"
         "    --home) COMPREPLY=($(compgen -d -- \"$cur\")); return ;;\n"
         "    --app) IFS=$'\\n'; COMPREPLY=($(compgen -W \"$(tavrisk-cli \"${home[@]}\" apps "
         "2>/dev/null)\" -- \"$cur\")); return ;;\n"
         "    --site) IFS=$'\\n'; COMPREPLY=($(compgen -W \"$(tavrisk-cli \"${home[@]}\" sites "
         "2>/dev/null)\" -- \"$cur\")); return ;;\n"
         "  esac\n"
         "  if [ -z \"$cmd\" ]; then\n"
         "    COMPREPLY=($(compgen -W \"" +
         CommandList() +
         " --home --help --version\" -- \"$cur\")); return\n"
         "  fi\n"
         "  case \"$cmd\" in\n" +
         cases +
         "    completion) COMPREPLY=($(compgen -W \"bash zsh fish\" -- \"$cur\")); return ;;\n"
         "    help) COMPREPLY=($(compgen -W \"" +
         CommandList() +
         "\" -- \"$cur\")); return ;;\n"
         "  esac\n"
         "  if [[ \"$cur\" == -* ]]; then\n"
         "    COMPREPLY=($(compgen -W \"$opts\" -- \"$cur\"))\n"
         "  elif [ \"$cmd\" = app ] || [ \"$cmd\" = company ]; then\n"
         "    if [ -z \"$sub\" ]; then\n"
         "      COMPREPLY=($(compgen -W \"show set new delete\" -- \"$cur\"))\n"
         "    elif [ \"$sub\" = set ]; then\n"
         "      local keys=\"" +
         KeyWords(AppFieldRules()) +
         "\"\n"
         "      [ \"$cmd\" = company ] && keys=\"" +
         KeyWords(CompanyFieldRules()) +
         "\"\n"
         "      COMPREPLY=($(compgen -W \"$keys\" -- \"$cur\")); compopt -o nospace 2>/dev/null\n"
         "    fi\n"
         "  elif [ \"$cmd\" = account ] && [ -z \"$sub\" ]; then\n"
         "    COMPREPLY=($(compgen -W \"set list remove\" -- \"$cur\"))\n"
         "  elif [ \"$cmd\" = mark ] || [ \"$cmd\" = account ]; then\n"
         "    IFS=$'\\n'; COMPREPLY=($(compgen -W \"$(tavrisk-cli \"${home[@]}\" sites "
         "2>/dev/null)\" -- \"$cur\"))\n"
         "  fi\n"
         "}\n"
         "complete -F _tavrisk_cli tavrisk-cli\n";
}

// Application and site names are not written into the script: fish runs the quoted commands when
// it completes. File completion is switched off for the program as a whole and back on for --home.
std::string FishScript() {
  std::string text =
      "# fish completion for tavrisk-cli\n"
      "complete -c tavrisk-cli -f\n"
      "complete -c tavrisk-cli -n __fish_use_subcommand -a \"" +
      CommandList() +
      "\"\n"
      "complete -c tavrisk-cli -l home -r -F\n"
      "complete -c tavrisk-cli -l app -x -a \"(tavrisk-cli apps 2>/dev/null)\"\n"
      "complete -c tavrisk-cli -l site -x -a \"(tavrisk-cli sites 2>/dev/null)\"\n";
  for (const std::string_view command : CommandNames()) {
    std::string options = OptionsOf(command);
    // Cuts the list at its spaces and drops the two dashes, since fish's -l wants the bare name.
    // With "--app --dry-run", at 0 finds the space at 5 and gives "app"; at 6 finds none, so end
    // is the size, 15, and gives "dry-run"; at 16 ends the loop.
    for (std::size_t at = 0; at < options.size();) {
      const std::size_t end = std::min(options.find(' ', at), options.size());
      const std::string name = options.substr(at + 2, end - at - 2);
      // Both are declared above for all commands, together with the lookup of their values.
      if (name != "app" && name != "site")
        text += "complete -c tavrisk-cli -n \"__fish_seen_subcommand_from " + std::string(command) +
                "\" -l " + name + "\n";
      at = end + 1;
    }
  }
  return text;
}

}  // namespace

int CompletionCommand(std::vector<std::string> args, std::ostream& out, std::ostream& err) {
  // No word or more than one becomes the empty string, which matches no shell and so ends in the
  // usage error.
  const std::string shell = args.size() == 1 ? args.front() : std::string();
  if (shell == "bash") {
    out << BashScript();
  } else if (shell == "zsh") {
    // zsh reads the bash completion through its own bridge.
    out << "#compdef tavrisk-cli\nautoload -U +X bashcompinit && bashcompinit\n" << BashScript();
  } else if (shell == "fish") {
    out << FishScript();
  } else {
    // Only the script itself goes to out, so that the output can be saved or evaluated by a shell
    // as it is.
    err << "tavrisk-cli: completion needs one of bash, zsh, fish\n";
    return kExitUsage;
  }
  return kExitOk;
}

}  // namespace tavrisk::cli
