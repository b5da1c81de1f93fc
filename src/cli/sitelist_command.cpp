#include <ostream>

#include "cli/commands.hpp"
#include "cli/terminal_prompter.hpp"
#include "core/app/workspace.hpp"
#include "core/common/cp1252.hpp"
#include "core/common/name_list.hpp"

namespace tavrisk::cli {

namespace {
void PrintRow(const SiteRow& row, std::ostream& out) {
  const std::string* columns[] = {&row.Site,      &row.Type,     &row.Submit, &row.Category1,
                                  &row.Category2, &row.H,        &row.F,      &row.Z,
                                  &row.E,         &row.LastPost, &row.P};
  const char* sep = "";
  for (const std::string* column : columns) {
    out << sep << Cp1252ToUtf8(*column);
    sep = "\t";
  }
  out << "\n";
}
}  // namespace

// sitelist --app APP
int SiteListCommand(const DataPaths& paths, std::vector<std::string> args, std::ostream& out,
                    std::ostream& err) {
  std::string error;
  const auto options = ParseCommandOptions(args, {{"--app", true}}, error);
  const auto app = options ? options->Value("--app") : std::nullopt;
  if (options && !app) error = "sitelist needs --app APP";
  if (error.empty() && !options->positional.empty())
    error = "unknown argument " + options->positional[0];
  if (!error.empty()) {
    err << "tavrisk-cli: " << error << "\n";
    return kExitUsage;
  }

  // The desktop's own sequence: the catalogue, then loading the application, which reads
  // its profile and builds and saves its site list. Nothing here needs the start-up's
  // folder creation or list conversion.
  TerminalPrompter prompter(err);
  SystemClock clock;
  Workspace ws(paths.program, UserStore(UserStore::DefaultFolder()), prompter, clock);
  ws.LoadCatalogueAtStartup();
  ws.appList = ws.Wide().LoadAppList();
  const std::string wanted = Utf8ToCp1252(*app);
  const int index = FindIgnoringCase(ws.appList, wanted);
  if (index < 0) {
    err << "tavrisk-cli: no application named " << *app << "\n";
    return kExitUsage;
  }
  ws.SelectApp(index);
  for (const SiteRow& row : ws.siteRows) PrintRow(row, out);
  return prompter.ErrorShown() ? kExitFailures : kExitOk;
}

}  // namespace tavrisk::cli
