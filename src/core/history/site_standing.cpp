/*
 * Sums up how sites fared lately and words single results for display. SiteStandings reads the
 * newest results through a read-only use of RunHistory and derives the failing flag from them.
 * ResultText fills the pattern ResultShown builds, so both share one wording.
 */
#include "history/site_standing.hpp"

#include <algorithm>

#include "common/user_text.hpp"
#include "history/run_history.hpp"

namespace tavrisk {

std::map<std::string, SiteStanding> SiteStandings(const std::filesystem::path& historyFile,
                                                  const std::vector<std::string>& sites) {
  std::map<std::string, SiteStanding> standings;
  const std::unique_ptr<RunHistory> history = RunHistory::OpenForReading(historyFile);
  if (!history) return standings;
  for (const auto& [site, results] : history->LastSentResults(sites, kStandingResults)) {
    SiteStanding& standing = standings[site];
    standing.last = results;
    // The size is tested first, as begin() + kFailingRuns would otherwise pass the end. Failed,
    // failed, failed, posted is failing; failed, failed is not yet.
    standing.failing =
        static_cast<int>(results.size()) >= kFailingRuns &&
        std::all_of(results.begin(), results.begin() + kFailingRuns,
                    [](const SiteResult& result) { return result.row.result == "failed"; });
  }
  return standings;
}

std::string ResultText(const SiteResult& result) {
  return ResultShown(result).Filled();
}

ShownText ResultShown(const SiteResult& result) {
  // Keeps the first ten characters of the start time, the date in a form like 2026-12-19.
  const std::string date = result.run.started.substr(0, 10);
  if (result.row.reason.empty()) return {UserText("%1 (%2)"), {result.row.result, date}};
  return {UserText("%1: %2 (%3)"), {result.row.result, result.row.reason, date}};
}

}  // namespace tavrisk
