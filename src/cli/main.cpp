// tavrisk-cli: the program's core without a display.

#include <unistd.h>

#include <exception>
#include <iostream>

#include "cli/cli_args.hpp"
#include "cli/commands.hpp"
#include "cli/terminal_text.hpp"
#include "common/product.hpp"

namespace {

int Run(int argc, char** argv, std::ostream& out, std::ostream& err) {
  using namespace tavrisk::cli;
  std::string error;
  auto args = ParseArguments(argc, argv, error);
  if (!args) {
    err << "tavrisk-cli: " << error << "\n" << UsageText();
    return kExitUsage;
  }
  if (args->version) {
    out << "tavrisk-cli " << tavrisk::kProductVersion << "\n";
    return kExitOk;
  }
  // The shell's completion script: no data home is needed to print it.
  if (args->command == "completion" && !args->help) return CompletionCommand(args->rest, out, err);
  // "help COMMAND" is "COMMAND --help".
  if (args->command == "help") {
    out << (args->rest.empty() ? UsageText() : CommandUsageText(args->rest.front()));
    return kExitOk;
  }
  if (args->help) {
    out << (args->command.empty() ? UsageText() : CommandUsageText(args->command));
    return kExitOk;
  }
  if (args->command.empty()) {
    err << UsageText();
    return kExitUsage;
  }
  return RunCommand(*args, argv[0], out, err);
}

}  // namespace

int main(int argc, char** argv) {
  using namespace tavrisk::cli;
  TerminalStream out(std::cout, STDOUT_FILENO);
  TerminalStream err(std::cerr, STDERR_FILENO);
  // A failure nothing below expected still ends the program in order: a message and the
  // exit code of a command that failed, never an abort.
  try {
    return Run(argc, argv, out.Get(), err.Get());
  } catch (const std::exception& e) {
    out.Get().flush();
    err.Get() << "tavrisk-cli: " << e.what() << "\n";
  } catch (...) {
    out.Get().flush();
    err.Get() << "tavrisk-cli: unexpected failure\n";
  }
  return kExitFailures;
}
