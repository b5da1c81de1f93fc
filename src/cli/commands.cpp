#include "cli/commands.hpp"

#include <filesystem>

#include "common/data_paths.hpp"

namespace tavrisk::cli {

int ExpandCommand(const std::filesystem::path& home, std::vector<std::string> args,
                  std::ostream& out, std::ostream& err);
int SiteListCommand(const std::filesystem::path& home, std::vector<std::string> args,
                    std::ostream& out, std::ostream& err);
int CheckEnginesCommand(const std::filesystem::path& home, std::vector<std::string> args,
                        std::ostream& out, std::ostream& err);
int ReportsCommand(const std::filesystem::path& home, std::vector<std::string> args,
                   std::ostream& out, std::ostream& err);
int SubmitCommand(const std::filesystem::path& home, std::vector<std::string> args,
                  std::ostream& out, std::ostream& err);
int PadImportCommand(const std::filesystem::path& home, std::vector<std::string> args,
                     std::ostream& out, std::ostream& err);
int PadExportCommand(const std::filesystem::path& home, std::vector<std::string> args,
                     std::ostream& out, std::ostream& err);

int RunCommand(Arguments& args, const char* argv0, std::ostream& out, std::ostream& err) {
  const std::filesystem::path home =
      args.home ? std::filesystem::path(*args.home) : DefaultDataHome(argv0);
  if (args.command == "expand") return ExpandCommand(home, args.rest, out, err);
  if (args.command == "sitelist") return SiteListCommand(home, args.rest, out, err);
  if (args.command == "check-engines") return CheckEnginesCommand(home, args.rest, out, err);
  if (args.command == "reports") return ReportsCommand(home, args.rest, out, err);
  if (args.command == "submit") return SubmitCommand(home, args.rest, out, err);
  if (args.command == "pad-import") return PadImportCommand(home, args.rest, out, err);
  if (args.command == "pad-export") return PadExportCommand(home, args.rest, out, err);
  err << "tavrisk-cli: unknown command " << args.command << "\n" << UsageText();
  return kExitUsage;
}

}  // namespace tavrisk::cli
