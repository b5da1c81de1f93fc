#include "cli/cli_args.hpp"

#include <algorithm>

namespace tavrisk::cli {

std::optional<Arguments> ParseArguments(int argc, char** argv, std::string& error) {
  Arguments args;
  std::vector<std::string> words(argv + 1, argv + argc);
  std::size_t i = 0;
  for (; i < words.size(); ++i) {
    const std::string& word = words[i];
    if (word == "--help" || word == "-h") {
      args.help = true;
    } else if (word == "--home") {
      if (i + 1 >= words.size()) {
        error = "--home needs a folder";
        return std::nullopt;
      }
      args.home = words[++i];
    } else if (word.rfind("--home=", 0) == 0) {
      args.home = word.substr(7);
    } else if (!word.empty() && word[0] == '-') {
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
  if (std::find(args.rest.begin(), args.rest.end(), "--help") != args.rest.end()) args.help = true;
  return args;
}

std::optional<std::string> TakeOption(std::vector<std::string>& args, const std::string& name,
                                      std::string& error) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == name) {
      if (i + 1 >= args.size()) {
        error = name + " needs a value";
        return std::nullopt;
      }
      std::string value = args[i + 1];
      args.erase(args.begin() + static_cast<long>(i), args.begin() + static_cast<long>(i) + 2);
      return value;
    }
    if (args[i].rfind(name + "=", 0) == 0) {
      std::string value = args[i].substr(name.size() + 1);
      args.erase(args.begin() + static_cast<long>(i));
      return value;
    }
  }
  return std::nullopt;
}

bool TakeFlag(std::vector<std::string>& args, const std::string& name) {
  const auto it = std::find(args.begin(), args.end(), name);
  if (it == args.end()) return false;
  args.erase(it);
  return true;
}

std::string UsageText() {
  return "Usage: tavrisk-cli [--home DIR] COMMAND [ARGS]\n"
         "\n"
         "Works on the data folders of the Tavrisk desktop program without a display.\n"
         "\n"
         "Options:\n"
         "  --home DIR   the data home (default: TAVRISK_HOME, else the program's folder)\n"
         "  --help       show this text\n"
         "\n"
         "Commands:\n"
         "  expand [--check] --app APP [--site SITE] [--cat1 TEXT] [--cat2 TEXT] (TEXT | --file "
         "F)\n"
         "               expand a script against the stored profile of APP\n"
         "  sitelist --app APP  build and save the site list of APP; one row a line\n"
         "\n"
         "Exit codes: 0 success, 1 the command found failures, 2 bad usage.\n";
}

}  // namespace tavrisk::cli
