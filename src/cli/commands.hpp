#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "cli/cli_args.hpp"

namespace tavrisk::cli {

// Runs one command; returns the exit code.
[[nodiscard]] int RunCommand(Arguments& args, const char* argv0, std::ostream& out,
                             std::ostream& err);

// "completion bash|zsh|fish": prints the shell's completion script.
[[nodiscard]] int CompletionCommand(std::vector<std::string> args, std::ostream& out,
                                    std::ostream& err);

}  // namespace tavrisk::cli
