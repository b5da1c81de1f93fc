#pragma once

#include <ostream>

#include "cli/cli_args.hpp"

namespace tavrisk::cli {

// Runs one command; returns the exit code.
[[nodiscard]] int RunCommand(Arguments& args, const char* argv0, std::ostream& out,
                             std::ostream& err);

}  // namespace tavrisk::cli
