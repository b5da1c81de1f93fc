/*
 * Turns the outcomes of a run into an SVG picture held in one string. ReportPicture ties the steps
 * together: it counts the outcomes, reads the totals of earlier runs from the history unless the
 * run is a preview, and hands both to the drawing code. That code appends rectangles and text from
 * left to right with fixed pixel sizes, so nothing is shared between calls and the order of the
 * appends is the order of drawing.
 */
#include "run/run_pictures.hpp"

#include <algorithm>

#include "history/run_history.hpp"

namespace tavrisk {

namespace {
constexpr const char* kPostedColor = "#2e7d32";
constexpr const char* kFailedColor = "#c62828";
constexpr const char* kSkippedColor = "#9e9e9e";
constexpr int kBarWidth = 24;
constexpr int kBarGap = 10;
constexpr int kBarsHeight = 80;

std::string Rect(int x, int y, int width, int height, const char* color) {
  return "<rect x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) + "\" width=\"" +
         std::to_string(width) + "\" height=\"" + std::to_string(height) + "\" fill=\"" + color +
         "\"/>";
}

// The text goes into the markup unescaped, so callers pass only counts, fixed words and a piece of
// a date. y is the baseline of the letters, not their top.
std::string Text(int x, int y, const std::string& text, const char* anchor = "start") {
  return "<text x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) +
         "\" font-family=\"Arial\" font-size=\"11\" text-anchor=\"" + anchor + "\">" + text +
         "</text>";
}

int Sum(const RunTotals& run) {
  return run.posted + run.failed + run.skipped;
}
}  // namespace

RunTotals TotalsOf(const std::vector<RowOutcome>& rows) {
  RunTotals totals;
  for (const RowOutcome& row : rows) {
    if (row.result == RowResult::Posted) ++totals.posted;
    if (row.result == RowResult::Failed) ++totals.failed;
    if (row.result == RowResult::Skipped) ++totals.skipped;
  }
  totals.label = "this run";
  return totals;
}

std::string RunPicture(const RunTotals& run, const std::vector<RunTotals>& earlier) {
  const int total = Sum(run);
  // Leaving here also keeps the divisions by total below from dividing by zero.
  if (total == 0) return {};
  constexpr int kWidth = 360;
  std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(kWidth) +
                    "\" height=\"" + std::to_string(earlier.empty() ? 44 : 44 + kBarsHeight + 30) +
                    "\" role=\"img\" aria-label=\"" + std::to_string(run.posted) + " posted, " +
                    std::to_string(run.failed) + " failed, " + std::to_string(run.skipped) +
                    " skipped\">";
  // This run: one bar split in its three parts.
  int x = 0;
  for (const auto& [count, color] :
       {std::pair{run.posted, kPostedColor}, std::pair{run.failed, kFailedColor},
        std::pair{run.skipped, kSkippedColor}}) {
    // Rounded down, so the parts never exceed the full width but may fall short: counts 5, 1 and 1
    // give 257, 51 and 51, together 359 of 360. A part rounded to 0 is not drawn, though the text
    // below still counts it.
    const int width = count * kWidth / total;
    if (width > 0) svg += Rect(x, 0, width, 16, color);
    x += width;
  }
  svg += Text(0, 32,
              std::to_string(run.posted) + " posted, " + std::to_string(run.failed) + " failed, " +
                  std::to_string(run.skipped) + " skipped");
  if (!earlier.empty()) {
    // The application's last runs, this one last, each bar as high as its sites.
    std::vector<RunTotals> runs = earlier;
    runs.push_back(run);
    int most = 1;
    for (const RunTotals& each : runs) most = std::max(most, Sum(each));
    const int top = 44;
    for (std::size_t i = 0; i < runs.size(); ++i) {
      const int left = static_cast<int>(i) * (kBarWidth + kBarGap);
      // SVG's y grows downwards, so the parts are stacked from the base line up, posted lowest.
      // With a highest total of 20, a run of 15, 4 and 1 gets heights 60, 16 and 4.
      int bottom = top + kBarsHeight;
      for (const auto& [count, color] :
           {std::pair{runs[i].posted, kPostedColor}, std::pair{runs[i].failed, kFailedColor},
            std::pair{runs[i].skipped, kSkippedColor}}) {
        const int height = count * kBarsHeight / most;
        if (height <= 0) continue;
        bottom -= height;
        svg += Rect(left, bottom, kBarWidth, height, color);
      }
      // An earlier label must have at least 5 characters, or substr throws; "2026-12-19" shows as
      // "12-19".
      svg += Text(left + kBarWidth / 2, top + kBarsHeight + 14,
                  i + 1 == runs.size() ? "now" : runs[i].label.substr(5, 5), "middle");
    }
  }
  return svg + "</svg>";
}

std::vector<RunTotals> EarlierRunTotals(const std::filesystem::path& historyFile,
                                        const std::string& application, int count) {
  std::vector<RunTotals> totals;
  try {
    const auto history = RunHistory::OpenForReading(historyFile);
    if (!history) return totals;
    // More runs are asked for than needed because the loop drops some: for 9 wanted, 36 are read,
    // and fewer than 9 come back if over 27 are dropped.
    for (const HistoryRun& run : history->Runs(application, 4 * count)) {
      if (run.preview || run.outcome == kRunRunning) continue;
      totals.push_back({run.posted, run.failed, run.skipped, run.started.substr(0, 10)});
      if (static_cast<int>(totals.size()) == count) break;
    }
  } catch (const std::exception&) {
    // Totals gathered before the failure are dropped too.
    return {};  // the run log said why the history is not there
  }
  std::reverse(totals.begin(), totals.end());
  return totals;
}

std::string ReportPicture(const std::vector<RowOutcome>& rows, bool preview,
                          const std::filesystem::path& historyFile,
                          const std::string& application) {
  // With this run that makes ten bars; the last spans 306 to 330, within the picture's width of
  // 360.
  constexpr int kEarlierRuns = 9;
  return RunPicture(TotalsOf(rows), preview
                                        ? std::vector<RunTotals>{}
                                        : EarlierRunTotals(historyFile, application, kEarlierRuns));
}

}  // namespace tavrisk
