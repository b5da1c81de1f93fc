#pragma once
// The command line of tavrisk-cli: global options, a command and its arguments.
//
// Every command reads its own words through ParseCommandOptions, so each one names an unknown
// or repeated option the same way and takes every word after "--" as a plain argument.

#include <initializer_list>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace tavrisk::cli {

inline constexpr int kExitOk = 0;
inline constexpr int kExitFailures = 1;
inline constexpr int kExitUsage = 2;
inline constexpr int kExitInterrupted = 130;  // 128 + SIGINT
inline constexpr int kExitSignalBase = 128;   // + the signal that ended the command

struct Arguments {
  std::optional<std::string> home;
  std::string command;
  std::vector<std::string> rest;  // the command's own arguments
  bool help = false;
  bool version = false;  // "--version": the program's name and version
};

// nullopt (with a message in error) on a malformed command line, including a --home that is
// empty or names something other than a folder. A home folder that does not exist is fine.
[[nodiscard]] std::optional<Arguments> ParseArguments(int argc, char** argv, std::string& error);

// One option a command accepts: "--name" alone, or "--name VALUE" / "--name=VALUE".
struct OptionSpec {
  std::string_view name;
  bool takesValue = false;
};

// A command's words sorted into the options given and the plain arguments, in order.
struct CommandOptions {
  std::map<std::string, std::string, std::less<>> given;  // a flag maps to ""
  std::vector<std::string> positional;

  [[nodiscard]] bool Has(std::string_view name) const { return given.contains(name); }
  [[nodiscard]] std::optional<std::string> Value(std::string_view name) const;
};

// nullopt (with a message in error naming the option) for an option not in options, one given
// twice, a value missing or given to a flag. "--" ends the options; "-" alone is an argument.
[[nodiscard]] std::optional<CommandOptions> ParseCommandOptions(
    const std::vector<std::string>& words, std::initializer_list<OptionSpec> options,
    std::string& error);

// The options of a command that takes "--app APP" and no plain argument. nullopt after the
// message on err (bad usage).
[[nodiscard]] std::optional<CommandOptions> ParseAppCommandOptions(
    const std::string& command, const std::vector<std::string>& words,
    std::initializer_list<OptionSpec> options, std::ostream& err);

// The options of a command that takes no plain argument ("COMMAND takes no argument X").
// nullopt after the message on err (bad usage).
[[nodiscard]] std::optional<CommandOptions> ParseNoArgumentOptions(
    const std::string& command, const std::vector<std::string>& words,
    std::initializer_list<OptionSpec> options, std::ostream& err);

// The options of a command that takes one plain argument, FILE (positional[0]); "--app APP"
// is needed when options list it. nullopt after the message on err (bad usage).
[[nodiscard]] std::optional<CommandOptions> ParseFileCommandOptions(
    const std::string& command, const std::vector<std::string>& words,
    std::initializer_list<OptionSpec> options, std::ostream& err);

// The options of a command whose plain arguments it checks itself. nullopt after the message
// on err (bad usage).
// As ParseFileCommandOptions, with "--app APP" optional.
[[nodiscard]] std::optional<CommandOptions> ParseFileArgumentOptions(
    const std::string& command, const std::vector<std::string>& words,
    std::initializer_list<OptionSpec> options, std::ostream& err);

[[nodiscard]] std::optional<CommandOptions> ParseCommandOptionsOrUsage(
    const std::string& command, const std::vector<std::string>& words,
    std::initializer_list<OptionSpec> options, std::ostream& err);

[[nodiscard]] std::string UsageText();
// One command's usage ("COMMAND --help"); the whole usage for a name that is no command.
[[nodiscard]] std::string CommandUsageText(std::string_view command);

// The known word nearest to what was typed, when it is near enough to be a slip of the hand.
[[nodiscard]] std::optional<std::string> NearestWord(std::string_view typed,
                                                     const std::vector<std::string_view>& known);
// The commands, in the usage's order.
[[nodiscard]] std::vector<std::string_view> CommandNames();

}  // namespace tavrisk::cli
