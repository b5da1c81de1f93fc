// apps, companies, sites: the names a script needs before it names one, one a line, as the
// desktop lists them.

#include <algorithm>
#include <map>
#include <ostream>

#include "cli/commands.hpp"
#include "cli/open_application.hpp"
#include "cli/run_json.hpp"
#include "cli/terminal_prompter.hpp"
#include "common/cp1252.hpp"
#include "history/site_standing.hpp"
#include "history/sqlite_db.hpp"

namespace tavrisk::cli {

namespace {
// The shared body of the three name lists; they differ only in the command's name and in names,
// which picks the list. names is a plain function pointer, so the lambdas passed for it cannot
// capture anything.
int ListNames(const char* command, const DataHomeChoice& home, const std::vector<std::string>& args,
              std::ostream& out, std::ostream& err,
              const std::vector<std::string>& (*names)(const Workspace&)) {
  const auto options = ParseNoArgumentOptions(command, args, {{"--json", false}}, err);
  if (!options) return kExitUsage;
  // Has to live to the end of the function, because list below is a reference into its workspace
  // and not a copy. When no workspace could be opened, exitCode holds what to return.
  const TerminalHome opened(home, err);
  if (!opened.ws) return opened.exitCode;
  const std::vector<std::string>& list = names(*opened.ws);
  if (options->Has("--json")) {
    // For scripts: one JSON array of the names.
    out << "[";
    // The names go to JsonString as they are stored, while the plain output further down converts
    // them to UTF-8 itself. An empty list gives "[]" here and no line at all there; both count as
    // success.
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

// sites --failing [--json]: the catalogue's sites whose last runs all failed, with the last
// reason.
int FailingSitesCommand(const DataHomeChoice& home, const std::vector<std::string>& args,
                        std::ostream& out, std::ostream& err) {
  // The words are parsed afresh with --failing among the known options, so a repeated or unknown
  // option is still refused here.
  const auto options =
      ParseNoArgumentOptions("sites", args, {{"--failing", false}, {"--json", false}}, err);
  if (!options) return kExitUsage;
  const TerminalHome opened(home, err);
  if (!opened.ws) return opened.exitCode;
  std::map<std::string, SiteStanding> standings;
  try {
    // Worked out in full before the opening bracket is printed, so a history that cannot be read
    // leaves nothing on out.
    standings = SiteStandings(opened.ws->Paths().HistoryFile(), opened.ws->Builder().Sites());
  } catch (const HistoryError& error) {
    err << "tavrisk-cli: " << error.what() << "\n";
    return kExitFailures;
  }
  const bool json = options->Has("--json");
  // Counts the sites printed, not those looked at, to place the commas: if A is fine and B and C
  // fail, B comes first without a comma and C gets one.
  std::size_t shown = 0;
  if (json) out << "[";
  // Walks the catalogue and not the map, so the output keeps the catalogue's order instead of the
  // map's sorted one.
  for (const std::string& site : opened.ws->Builder().Sites()) {
    const auto found = standings.find(site);
    // A site with no standing at all is passed over just like one that is not failing.
    if (found == standings.end() || !found->second.failing) continue;
    // front() relies on a failing standing holding at least one result.
    const SiteResult& last = found->second.last.front();
    if (json)
      out << (shown ? ",\n " : "") << "{\"site\": " << JsonString(site)
          << ", \"reason\": " << JsonString(last.row.reason)
          << ", \"date\": " << JsonString(last.run.started)
          << ", \"application\": " << JsonString(last.run.application) << "}";
    else
      out << Cp1252ToUtf8(site) << ": " << Cp1252ToUtf8(ResultText(last)) << "\n";
    ++shown;
  }
  if (json) out << "]\n";
  return kExitOk;
}

int SitesCommand(const DataHomeChoice& home, std::vector<std::string> args, std::ostream& out,
                 std::ostream& err) {
  // The inner find stops the search at "--", because words after it are plain arguments. "sites --
  // --failing" therefore goes on to ListNames, which refuses the argument, while "sites --json
  // --failing" lists the failing sites.
  if (std::find(args.begin(), std::find(args.begin(), args.end(), "--"), "--failing") != args.end())
    return FailingSitesCommand(home, args, out, err);
  return ListNames(
      "sites", home, args, out, err,
      [](const Workspace& ws) -> const std::vector<std::string>& { return ws.Builder().Sites(); });
}

}  // namespace tavrisk::cli
