#pragma once
// How each site has fared lately, from the run history: its last results in runs that sent
// something (previews left out), and whether it keeps failing. Nothing is changed for the
// user: the Sites tab and "sites --failing" only show it.

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "common/user_text.hpp"
#include "history/history_records.hpp"

namespace tavrisk {

// A site whose last this many results (any application) all failed is failing.
inline constexpr int kFailingRuns = 3;
// How many results the Sites tab shows of a site (its tooltip).
inline constexpr int kStandingResults = 5;

struct SiteStanding {
  std::vector<SiteResult> last;  // newest first, at most kStandingResults
  bool failing = false;
};

// Of each site named that the history has a result of; nothing when the home has no history.
// Throws HistoryError when the history cannot be read.
[[nodiscard]] std::map<std::string, SiteStanding> SiteStandings(
    const std::filesystem::path& historyFile, const std::vector<std::string>& sites);

// "posted (2026-12-19)", "failed: REASON (2026-12-19)", "skipped: REASON (2026-12-19)".
[[nodiscard]] std::string ResultText(const SiteResult& result);
// The same as a pattern and its parts, for the screen.
[[nodiscard]] ShownText ResultShown(const SiteResult& result);

}  // namespace tavrisk
