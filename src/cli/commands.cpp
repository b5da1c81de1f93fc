#include "cli/commands.hpp"

#include <filesystem>

#include "core/app/data_paths.hpp"

namespace tavrisk::cli {

int RunCommand(Arguments& args, const char* argv0, std::ostream& out, std::ostream& err) {
  const std::filesystem::path home =
      args.home ? std::filesystem::path(*args.home) : DefaultDataHome(argv0);
  (void)home;
  (void)out;
  err << "tavrisk-cli: unknown command " << args.command << "\n" << UsageText();
  return kExitUsage;
}

}  // namespace tavrisk::cli
