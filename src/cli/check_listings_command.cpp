// check-listings --app APP [--jobs N] [--json]: where APP is listed. Each site marked to post
// or posted to whose engine names a listing page is looked at, N at once, and the answer kept
// in the run history.

#include <ostream>

#include "cli/commands.hpp"
#include "cli/open_application.hpp"
#include "cli/run_json.hpp"
#include "cli/terminal_prompter.hpp"
#include "common/cp1252.hpp"
#include "net/curl_client_factory.hpp"
#include "run/listing_check.hpp"

namespace tavrisk::cli {

int CheckListingsCommand(const DataHomeChoice& home, std::vector<std::string> args,
                         std::ostream& out, std::ostream& err) {
  const auto options = ParseAppCommandOptions(
      "check-listings", args, {{"--app", true}, {"--jobs", true}, {"--json", false}}, err);
  if (!options) return kExitUsage;
  // Without --jobs the sites are looked at one after another.
  int jobs = 1;
  if (const auto text = options->Value("--jobs")) {
    // At most two digits reach std::stoi, so it can neither throw nor overflow. Other text becomes
    // 0, which the range check refuses: "", "-3", "4x" and "100" all end as 0, while "99" is
    // converted and then fails the upper bound.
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
  // The targets are picked from the list's rows, so a list that could not be built ends the
  // command before any site is contacted.
  if (!ws->SiteList().BuildProblem().empty()) return kExitFailures;

  // ListingTargets fills this with lines about sites it leaves out; they are printed last.
  std::vector<std::string> notChecked;
  const std::vector<ListingTarget> targets =
      ListingTargets(ws->SiteList().Rows(), ws->Builder(), *ws, notChecked);
  CurlClientFactory clients;
  const std::vector<ListingCheck> checks = CheckListings(
      targets, ws->Profiles().App().NAME, ws->Config().Values(), clients, jobs, clock);
  // Failing to write the history does not discard the answers: they are still printed below, and
  // only the exit code tells of the failure. A site that is not listed or not reachable leaves the
  // exit code as it is.
  if (const std::string problem = KeepListingChecks(ws->Paths().HistoryFile(), checks);
      !problem.empty()) {
    err << "tavrisk-cli: " << problem << "\n";
    exitCode = kExitFailures;
  }
  if (options->Has("--json")) {
    // The comma goes in front of each object but the first, so no checks at all still print a
    // valid empty array.
    out << "[";
    for (std::size_t i = 0; i < checks.size(); ++i)
      out << (i ? ",\n " : "") << "{\"site\": " << JsonString(checks[i].site)
          << ", \"state\": " << JsonString(checks[i].state)
          << ", \"detail\": " << JsonString(checks[i].detail)
          << ", \"url\": " << JsonString(checks[i].url)
          << ", \"checked\": " << JsonString(checks[i].checked) << "}";
    out << "]\n";
  } else {
    for (const ListingCheck& check : checks) out << Cp1252ToUtf8(ListingCheckLine(check)) << "\n";
  }
  // Sent to err so that out holds nothing but the results and the JSON stays parseable.
  for (const std::string& line : notChecked) err << Cp1252ToUtf8(line) << "\n";
  return exitCode;
}

}  // namespace tavrisk::cli
