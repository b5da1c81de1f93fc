// check-listings --app APP [--jobs N] [--json]: where APP is listed. Each site marked to post
// or posted to whose engine names a listing page is looked at, N at once, and the answer kept
// in the run history.

#include <ostream>

#include "cli/commands.hpp"
#include "cli/open_application.hpp"
#include "cli/run_json.hpp"
#include "cli/terminal_prompter.hpp"
#include "common/cp1252.hpp"
#include "history/run_history.hpp"
#include "history/sqlite_db.hpp"
#include "net/curl_client_factory.hpp"
#include "run/listing_check.hpp"

namespace tavrisk::cli {

namespace {
// A row the application was posted to, or is marked to be.
bool MarkedOrPosted(const SiteRow& row) {
  return row.P || (!row.LastPost.empty() && row.LastPost != "Unknown");
}
}  // namespace

int CheckListingsCommand(const DataHomeChoice& home, std::vector<std::string> args,
                         std::ostream& out, std::ostream& err) {
  const auto options = ParseAppCommandOptions(
      "check-listings", args, {{"--app", true}, {"--jobs", true}, {"--json", false}}, err);
  if (!options) return kExitUsage;
  int jobs = 1;
  if (const auto text = options->Value("--jobs")) {
    const bool digits = !text->empty() && text->size() <= 2 &&
                        text->find_first_not_of("0123456789") == std::string::npos;
    jobs = digits ? std::stoi(*text) : 0;
    if (jobs < kMinSimultaneousSites || jobs > kMaxSimultaneousSites) {
      err << "tavrisk-cli: check-listings: --jobs takes a number from " << kMinSimultaneousSites
          << " to " << kMaxSimultaneousSites << ", not \"" << *text << "\"\n";
      return kExitUsage;
    }
  }
  TerminalPrompter prompter(err, true);
  SystemClock clock;
  int exitCode = kExitOk;
  const auto ws = OpenApplication(home, prompter, clock, *options->Value("--app"), err, exitCode);
  if (!ws) return exitCode;
  if (!ws->SiteList().BuildProblem().empty()) return kExitFailures;

  std::vector<ListingTarget> targets;
  std::vector<std::string> notChecked;
  for (const SiteRow& row : ws->SiteList().Rows()) {
    if (!MarkedOrPosted(row)) continue;
    std::string problem;
    ListingTarget target;
    try {
      const auto read = ws->Builder().ReadSiteSettingsOnly(row.Site);
      if (!read) continue;  // no engine of that name
      if (ListingTargetOf(read->engine, row, *ws, target, problem)) {
        targets.push_back(std::move(target));
        continue;
      }
    } catch (const std::exception& error) {
      problem = error.what();
    }
    notChecked.push_back(row.Site + ": not checked, " + problem);
  }
  const std::string& app = ws->Profiles().App().NAME;
  CurlClientFactory clients;
  const std::vector<ListingCheck> checks =
      CheckListings(targets, app, ws->Config().Values(), clients, jobs, clock);
  try {
    RunHistory(ws->Paths().HistoryFile(), RunHistory::Access::Write).AddListingChecks(checks);
  } catch (const HistoryError& error) {
    err << "tavrisk-cli: " << error.what() << " - the answers are not kept\n";
    exitCode = kExitFailures;
  }
  if (options->Has("--json")) {
    out << "[";
    for (std::size_t i = 0; i < checks.size(); ++i)
      out << (i ? ",\n " : "") << "{\"site\": " << JsonString(checks[i].site)
          << ", \"state\": " << JsonString(checks[i].state)
          << ", \"detail\": " << JsonString(checks[i].detail)
          << ", \"url\": " << JsonString(checks[i].url)
          << ", \"checked\": " << JsonString(checks[i].checked) << "}";
    out << "]\n";
  } else {
    for (const ListingCheck& check : checks)
      out << Cp1252ToUtf8(check.site) << ": " << check.state << " (" << Cp1252ToUtf8(check.detail)
          << ", " << Cp1252ToUtf8(check.url) << ")\n";
  }
  for (const std::string& line : notChecked) err << Cp1252ToUtf8(line) << "\n";
  return exitCode;
}

}  // namespace tavrisk::cli
