#pragma once
// The main report's picture of a run: its posted, failed and skipped sites as one bar, and the
// application's last runs from the run history as bars beside it (oldest first, this one last).
// Inline SVG: no script, nothing fetched, so the report's page policy stands.

#include <filesystem>
#include <string>
#include <vector>

#include "run/site_job.hpp"

namespace tavrisk {

struct RunTotals {
  int posted = 0;
  int failed = 0;
  int skipped = 0;
  std::string label;  // "2026-12-19": under its bar
};

// The markup; empty for a run that reached no row.
[[nodiscard]] std::string RunPicture(const RunTotals& run, const std::vector<RunTotals>& earlier);

[[nodiscard]] RunTotals TotalsOf(const std::vector<RowOutcome>& rows);

// The application's last finished runs that sent something, oldest first, at most `count`;
// none when the history has none or cannot be read (the picture then shows this run alone).
[[nodiscard]] std::vector<RunTotals> EarlierRunTotals(const std::filesystem::path& historyFile,
                                                      const std::string& application, int count);

// This run's picture for the main report, with up to nine earlier runs (a preview: alone).
[[nodiscard]] std::string ReportPicture(const std::vector<RowOutcome>& rows, bool preview,
                                        const std::filesystem::path& historyFile,
                                        const std::string& application);

}  // namespace tavrisk
