#pragma once
// The command line of tavrisk-cli: global options, a command and its arguments.

#include <optional>
#include <string>
#include <vector>

namespace tavrisk::cli {

inline constexpr int kExitOk = 0;
inline constexpr int kExitFailures = 1;
inline constexpr int kExitUsage = 2;

struct Arguments {
  std::optional<std::string> home;
  std::string command;
  std::vector<std::string> rest;  // the command's own arguments
  bool help = false;
};

// nullopt (with a message in error) on a malformed command line.
[[nodiscard]] std::optional<Arguments> ParseArguments(int argc, char** argv, std::string& error);

// Takes "--name VALUE" out of args; nullopt when absent. Error set when the value is missing.
[[nodiscard]] std::optional<std::string> TakeOption(std::vector<std::string>& args,
                                                    const std::string& name, std::string& error);
// Takes a flag "--name" out of args.
[[nodiscard]] bool TakeFlag(std::vector<std::string>& args, const std::string& name);

[[nodiscard]] std::string UsageText();

}  // namespace tavrisk::cli
