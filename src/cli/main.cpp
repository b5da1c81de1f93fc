// tavrisk-cli: the program's core without a display.

#include <iostream>

#include "cli/cli_args.hpp"
#include "cli/commands.hpp"

int main(int argc, char** argv) {
  using namespace tavrisk::cli;
  std::string error;
  auto args = ParseArguments(argc, argv, error);
  if (!args) {
    std::cerr << "tavrisk-cli: " << error << "\n" << UsageText();
    return kExitUsage;
  }
  if (args->help) {
    std::cout << UsageText();
    return kExitOk;
  }
  if (args->command.empty()) {
    std::cerr << UsageText();
    return kExitUsage;
  }
  return RunCommand(*args, argv[0], std::cout, std::cerr);
}
