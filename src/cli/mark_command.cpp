// mark --app APP (SITE... | --all) [--post | --no-post] [--new | --update] [--cat1 TEXT]
// [--cat2 TEXT]: the Sites tab's edits of an application's site list, with its rules (a row
// the application may not be posted to is not marked; a category must be one of the site's),
// saved as the desktop saves the list.

#include <algorithm>
#include <ostream>

#include "cli/commands.hpp"
#include "cli/open_application.hpp"
#include "common/cp1252.hpp"
#include "common/field_sep.hpp"
#include "common/name_list.hpp"
#include "sitelist/eligibility.hpp"

namespace tavrisk::cli {

namespace {
// Compares the bytes exactly, case included, so the caller must pass text already in the code page
// of the choice's items; MarkCommand converts with Utf8ToCp1252 first.
bool Listed(const CategoryChoice& choice, const std::string& text) {
  return std::find(choice.items.begin(), choice.items.end(), text) != choice.items.end();
}
}  // namespace

// Works in two passes over the chosen rows: the first looks up every site and category and may
// still end in a usage error, the second edits. One SaveSiteList after both passes writes all
// edits together, so a mistyped third site leaves the first two unsaved as well.
int MarkCommand(const DataHomeChoice& home, std::vector<std::string> args, std::ostream& out,
                std::ostream& err) {
  std::string error;
  const auto options = ParseCommandOptions(args,
                                           {{"--app", true},
                                            {"--all", false},
                                            {"--post", false},
                                            {"--no-post", false},
                                            {"--new", false},
                                            {"--update", false},
                                            {"--cat1", true},
                                            {"--cat2", true}},
                                           error);
  // Returns the exit code so that each check below can report and leave in one return statement.
  const auto usage = [&](const std::string& why) {
    err << "tavrisk-cli: mark: " << why << "\n";
    return kExitUsage;
  };
  if (!options) {
    err << "tavrisk-cli: " << error << "\n";
    return kExitUsage;
  }
  const auto app = options->Value("--app");
  if (!app) return usage("needs --app APP");
  const bool all = options->Has("--all");
  // Both sides being equal covers two mistakes at once: --all with sites gives true == true, and
  // neither of them gives false == false.
  if (all == !options->positional.empty()) return usage("needs SITE... or --all, not both");
  if (options->Has("--post") && options->Has("--no-post"))
    return usage("--post and --no-post cannot both be given");
  if (options->Has("--new") && options->Has("--update"))
    return usage("--new and --update cannot both be given");
  const auto cat1 = options->Value("--cat1");
  const auto cat2 = options->Value("--cat2");
  // Checked in the code page the list works with, before the home is opened; a category that was
  // not given is an empty optional and is skipped.
  for (const auto& category : {cat1, cat2})
    if (category)
      if (const std::string problem = FieldSepProblem("The category", Utf8ToCp1252(*category));
          !problem.empty())
        return usage(Cp1252ToUtf8(problem));

  TerminalPrompter prompter(err);
  SystemClock clock;
  int exitCode = kExitOk;
  const auto ws = OpenApplication(home, prompter, clock, *app, err, exitCode);
  if (!ws) return exitCode;
  SiteListService& list = ws->SiteList();
  if (!list.BuildProblem().empty()) return kExitFailures;  // told, and nothing is saved

  // Every site and category is checked before anything changes.
  std::vector<int> rows;
  if (all) {
    // Rows are kept as indexes into list.Rows(), the form SelectRow takes.
    for (std::size_t i = 0; i < list.Rows().size(); ++i) rows.push_back(static_cast<int>(i));
  } else {
    for (const std::string& site : options->positional) {
      // A negative result means no match. A site named twice puts its row in the list twice, which
      // repeats the same edits on it.
      const int row =
          FindNamed(list.Rows(), Utf8ToCp1252(site),
                    [](const SiteRow& entry) -> const std::string& { return entry.Site; });
      if (row < 0) return usage("no site named " + site + " in the site list of " + *app);
      rows.push_back(row);
    }
  }
  for (const int row : rows) {
    // The categories on offer belong to the selected row, so each row has to be selected before
    // its view is read. This moves the selection but edits nothing.
    list.SelectRow(row);
    const SiteRowView view = list.SelectedRowView();
    const std::string site = Cp1252ToUtf8(list.Rows()[static_cast<std::size_t>(row)].Site);
    if (cat1 && !Listed(view.cat1, Utf8ToCp1252(*cat1)))
      return usage(site + " has no category 1 \"" + *cat1 + "\"");
    if (cat2 && !Listed(view.cat2, Utf8ToCp1252(*cat2)))
      return usage(site + " has no category 2 \"" + *cat2 + "\"");
  }

  int refused = 0;
  // The setters below act on the selected row, hence the new SelectRow for each one. The submit
  // kind and categories go in before the posting check, so a row refused for posting still keeps
  // those edits.
  for (const int row : rows) {
    list.SelectRow(row);
    if (options->Has("--new")) list.SetRowSubmit(SubmitKind::New);
    if (options->Has("--update")) list.SetRowSubmit(SubmitKind::Update);
    if (cat1) list.SetRowCategory1(Utf8ToCp1252(*cat1));
    if (cat2) list.SetRowCategory2(Utf8ToCp1252(*cat2));
    if (options->Has("--no-post")) list.SetRowPost(false);
    if (options->Has("--post")) {
      const SiteRow& marked = list.Rows()[static_cast<std::size_t>(row)];
      // With --all, a row the application may not be posted to is passed over quietly.
      if (!RowEligible(marked, ws->Profiles().App())) {
        if (!all) {
          err << "tavrisk-cli: mark: " << Cp1252ToUtf8(marked.Site) << ": " << kIneligibleMessage
              << "\n"
              << Cp1252ToUtf8(RowIneligibleReason(marked, ws->Profiles().App())) << "\n";
          // A refusal does not stop the run: with two sites named and one refused, the other is
          // still marked and saved, and the command ends with kExitFailures.
          ++refused;
        }
        continue;
      }
      list.SetRowPost(true);
    }
  }
  if (!list.SaveSiteList()) return kExitFailures;  // the failure was shown
  // The counters are read after this count, so that the total printed includes the edits just
  // made.
  list.CountSitesToPost();
  const PostCounters& counters = list.Counters();
  out << counters.TotalToPost << " sites to post\n";
  return refused > 0 ? kExitFailures : kExitOk;
}

}  // namespace tavrisk::cli
