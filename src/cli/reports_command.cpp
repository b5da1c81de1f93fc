#include <filesystem>
#include <ostream>

#include "app/workspace.hpp"
#include "cli/commands.hpp"
#include "cli/open_application.hpp"
#include "cli/run_json.hpp"
#include "cli/terminal_prompter.hpp"
#include "common/cp1252.hpp"
#include "common/file_names.hpp"
#include "common/name_list.hpp"
#include "reports/report_browser.hpp"

namespace tavrisk::cli {

// reports [--app APP]: the application folders of the reports folder, or the run folders of
// one application, one a line in the order the report browser shows them.
int ReportsCommand(const DataHomeChoice& home, std::vector<std::string> args, std::ostream& out,
                   std::ostream& err) {
  const auto options =
      ParseNoArgumentOptions("reports", args, {{"--app", true}, {"--json", false}}, err);
  if (!options) return kExitUsage;
  const auto app = options->Value("--app");
  // Report folders are named by the application as typed (UTF-8 on disk); a name that could
  // reach outside the reports folder names no folder of it.
  if (app && (app->empty() || !IsValidFileStem(*app))) {
    err << "tavrisk-cli: no reports folder named " << *app << "\n";
    return kExitUsage;
  }

  const TerminalHome opened(home, err);
  if (!opened.ws) return opened.exitCode;
  const OpenedWorkspace& ws = opened.ws;
  // The application's folder as the other commands find an application: the exact name, else
  // the only one equal ignoring case.
  std::string folder;
  if (app) {
    const std::vector<std::string> apps = ListFolders(ws->Paths().reports);
    const int found = FindNamed(apps, Utf8ToCp1252(*app),
                                [](const std::string& name) { return Utf8ToCp1252(name); });
    folder = found >= 0 ? apps[static_cast<std::size_t>(found)] : *app;
  }
  const std::vector<std::string> names =
      app ? ListRunFolders(ws->Paths().reports / folder) : ListFolders(ws->Paths().reports);
  if (options->Has("--json")) {
    // For scripts: the folder names (UTF-8 on disk), and with --app each run's main report.
    out << "[";
    for (std::size_t i = 0; i < names.size(); ++i) {
      out << (i ? ",\n " : "");
      if (!app) {
        out << JsonString(Utf8ToCp1252(names[i]));
        continue;
      }
      const std::filesystem::path report =
          ws->Paths().reports / folder / names[i] / "MainReport.htm";
      std::error_code ignored;
      out << "{\"run\": " << JsonString(Utf8ToCp1252(names[i]))
          << ", \"preview\": " << (names[i].ends_with(" Preview") ? "true" : "false")
          << ", \"report\": "
          << (std::filesystem::is_regular_file(report, ignored)
                  ? JsonString(Utf8ToCp1252(report.string()))
                  : std::string("\"\""))
          << "}";
    }
    out << "]\n";
    return kExitOk;
  }
  if (names.empty()) {
    out << kNoReportsFound << "\n";
    return kExitOk;
  }
  for (const std::string& name : names) out << name << "\n";
  return kExitOk;
}

}  // namespace tavrisk::cli
