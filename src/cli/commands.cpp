#include "cli/commands.hpp"

#include <filesystem>
#include <optional>

#include "app/first_start.hpp"
#include "common/data_home.hpp"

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
int AppsCommand(const std::filesystem::path& home, std::vector<std::string> args, std::ostream& out,
                std::ostream& err);
int CompaniesCommand(const std::filesystem::path& home, std::vector<std::string> args,
                     std::ostream& out, std::ostream& err);
int SitesCommand(const std::filesystem::path& home, std::vector<std::string> args,
                 std::ostream& out, std::ostream& err);
int SettingsCommand(const std::filesystem::path& home, std::vector<std::string> args,
                    std::ostream& out, std::ostream& err);

int RunCommand(Arguments& args, const char* argv0, std::ostream& out, std::ostream& err) {
  const std::optional<DataHome> found =
      args.home ? std::nullopt : std::optional<DataHome>(FindDataHome(argv0));
  const std::filesystem::path home = found ? found->folder : std::filesystem::path(*args.home);
  // The first start in a home of the program's choice says which one it made (a named --home
  // needs no word); a home in use is left alone.
  if (PrepareDataHome(home) && found) err << "tavrisk-cli: " << DescribeDataHome(*found) << "\n";
  if (args.command == "expand") return ExpandCommand(home, args.rest, out, err);
  if (args.command == "sitelist") return SiteListCommand(home, args.rest, out, err);
  if (args.command == "check-engines") return CheckEnginesCommand(home, args.rest, out, err);
  if (args.command == "reports") return ReportsCommand(home, args.rest, out, err);
  if (args.command == "submit") return SubmitCommand(home, args.rest, out, err);
  if (args.command == "pad-import") return PadImportCommand(home, args.rest, out, err);
  if (args.command == "pad-export") return PadExportCommand(home, args.rest, out, err);
  if (args.command == "apps") return AppsCommand(home, args.rest, out, err);
  if (args.command == "companies") return CompaniesCommand(home, args.rest, out, err);
  if (args.command == "sites") return SitesCommand(home, args.rest, out, err);
  if (args.command == "settings") return SettingsCommand(home, args.rest, out, err);
  err << "tavrisk-cli: unknown command " << args.command << "\n" << UsageText();
  return kExitUsage;
}

}  // namespace tavrisk::cli
