/*
 * Prints an application's site list, one text line or one JSON object a row. The options are
 * parsed first, then the workspace is opened, and both forms read the same rows from it; the JSON
 * form returns before the table is written. Row texts are in cp1252 and become UTF-8 in PrintLine
 * or JsonString.
 */
#include <ostream>

#include "app/workspace.hpp"
#include "cli/commands.hpp"
#include "cli/open_application.hpp"
#include "cli/run_json.hpp"
#include "cli/terminal_prompter.hpp"
#include "common/cp1252.hpp"
#include "common/name_list.hpp"

namespace tavrisk::cli {

namespace {
template <typename Columns>
void PrintLine(const Columns& columns, std::ostream& out) {
  // Empty before the first column and a tab from then on, so the separators add no trailing tab.
  const char* sep = "";
  for (const auto& column : columns) {
    out << sep << Cp1252ToUtf8(column);
    sep = "\t";
  }
  out << "\n";
}
}  // namespace

// sitelist --app APP
int SiteListCommand(const DataHomeChoice& home, std::vector<std::string> args, std::ostream& out,
                    std::ostream& err) {
  const auto options =
      ParseAppCommandOptions("sitelist", args, {{"--app", true}, {"--json", false}}, err);
  if (!options) return kExitUsage;
  const auto app = options->Value("--app");

  TerminalPrompter prompter(err);
  SystemClock clock;
  int exitCode = kExitOk;
  const auto ws = OpenApplication(home, prompter, clock, *app, err, exitCode);
  if (!ws) return exitCode;
  if (options->Has("--json")) {
    // For scripts: a JSON array of the rows, each an object keyed by the grid's captions.
    out << "[";
    const char* rowSep = "";
    for (const SiteRow& row : ws->SiteList().Rows()) {
      const auto texts = SiteRowTexts(row);
      out << rowSep << "{";
      // Stops at the shorter of texts and captions, so neither is read past its end.
      for (std::size_t i = 0; i < texts.size() && i < kSiteRowCaptions.size(); ++i)
        out << (i ? ", " : "") << JsonString(kSiteRowCaptions[i]) << ": " << JsonString(texts[i]);
      out << "}";
      rowSep = ",\n ";
    }
    out << "]\n";
    // The array is complete by now, but an error shown on the way still makes the exit code a
    // failure.
    return prompter.ErrorShown() ? kExitFailures : kExitOk;
  }
  // A header line names the columns, as the grid's captions do.
  PrintLine(kSiteRowCaptions, out);
  for (const SiteRow& row : ws->SiteList().Rows()) PrintLine(SiteRowTexts(row), out);
  return prompter.ErrorShown() ? kExitFailures : kExitOk;
}

}  // namespace tavrisk::cli
