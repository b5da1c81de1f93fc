// apps, companies, sites: the names a script needs before it names one, one a line, as the
// desktop lists them.

#include <ostream>

#include "cli/commands.hpp"
#include "cli/open_application.hpp"
#include "cli/run_json.hpp"
#include "cli/terminal_prompter.hpp"
#include "common/cp1252.hpp"

namespace tavrisk::cli {

namespace {
int ListNames(const char* command, const DataHomeChoice& home, const std::vector<std::string>& args,
              std::ostream& out, std::ostream& err,
              const std::vector<std::string>& (*names)(const Workspace&)) {
  const auto options = ParseNoArgumentOptions(command, args, {{"--json", false}}, err);
  if (!options) return kExitUsage;
  const TerminalHome opened(home, err);
  if (!opened.ws) return opened.exitCode;
  const std::vector<std::string>& list = names(*opened.ws);
  if (options->Has("--json")) {
    // For scripts: one JSON array of the names.
    out << "[";
    for (std::size_t i = 0; i < list.size(); ++i) out << (i ? ", " : "") << JsonString(list[i]);
    out << "]\n";
    return kExitOk;
  }
  for (const std::string& name : list) out << Cp1252ToUtf8(name) << "\n";
  return kExitOk;
}
}  // namespace

int AppsCommand(const DataHomeChoice& home, std::vector<std::string> args, std::ostream& out,
                std::ostream& err) {
  return ListNames("apps", home, args, out, err,
                   [](const Workspace& ws) -> const std::vector<std::string>& {
                     return ws.Profiles().AppList();
                   });
}

int CompaniesCommand(const DataHomeChoice& home, std::vector<std::string> args, std::ostream& out,
                     std::ostream& err) {
  return ListNames("companies", home, args, out, err,
                   [](const Workspace& ws) -> const std::vector<std::string>& {
                     return ws.Profiles().CompanyList();
                   });
}

int SitesCommand(const DataHomeChoice& home, std::vector<std::string> args, std::ostream& out,
                 std::ostream& err) {
  return ListNames(
      "sites", home, args, out, err,
      [](const Workspace& ws) -> const std::vector<std::string>& { return ws.Builder().Sites(); });
}

}  // namespace tavrisk::cli
