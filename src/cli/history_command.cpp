// history [--app APP | --run ID | --site SITE] [--json]: what the run history holds. Reads
// the history file only: no lock of the home, no catalogue loaded.

#include <filesystem>
#include <ostream>

#include "cli/commands.hpp"
#include "cli/open_application.hpp"
#include "cli/run_json.hpp"
#include "common/cp1252.hpp"
#include "common/data_paths.hpp"
#include "history/run_history.hpp"
#include "history/sqlite_db.hpp"

namespace tavrisk::cli {

namespace {

// How many results of a site "history --site" shows.
constexpr int kSiteResults = 20;

// Shared wording of the three counts for the text output; the JSON output writes them as separate
// keys.
std::string Totals(const HistoryRun& run) {
  return std::to_string(run.posted) + " posted, " + std::to_string(run.failed) + " failed, " +
         std::to_string(run.skipped) + " skipped";
}

// totals: the run's counts (a site's results come without them).
std::string RunJson(const HistoryRun& run, bool totals = true) {
  // With totals false the keys posted, failed and skipped are absent, not zero. reportFolder is
  // converted to the code page first, which puts it in the same encoding as the other texts handed
  // to JsonString.
  return "{\"id\": " + std::to_string(run.id) +
         ", \"application\": " + JsonString(run.application) +
         ", \"version\": " + JsonString(run.version) + ", \"company\": " + JsonString(run.company) +
         ", \"preview\": " + (run.preview ? "true" : "false") +
         ", \"started\": " + JsonString(run.started) + ", \"ended\": " + JsonString(run.ended) +
         ", \"outcome\": " + JsonString(OutcomeText(run)) +
         (totals ? ", \"posted\": " + std::to_string(run.posted) + ", \"failed\": " +
                       std::to_string(run.failed) + ", \"skipped\": " + std::to_string(run.skipped)
                 : std::string()) +
         ", \"report\": " + JsonString(Utf8ToCp1252(run.reportFolder)) + "}";
}

std::string RowJson(const HistoryRow& row) {
  // The separator goes before each step but the first, so two steps give "{...}, {...}" and a row
  // without steps gives "steps": [].
  std::string steps;
  for (const HistoryStep& step : row.steps)
    steps += std::string(steps.empty() ? "" : ", ") + "{\"step\": " + JsonString(step.step) +
             ", \"ok\": " + (step.ok ? "true" : "false") +
             ", \"detail\": " + JsonString(step.detail) +
             ", \"verdict\": " + JsonString(step.verdict) + "}";
  return "{\"site\": " + JsonString(row.site) + ", \"submit\": " + JsonString(row.submit) +
         ", \"result\": " + JsonString(row.result) + ", \"reason\": " + JsonString(row.reason) +
         ", \"booked\": " + (row.booked ? "true" : "false") +
         ", \"bytes\": " + std::to_string(row.bytes) +
         ", \"durationMs\": " + std::to_string(row.durationMs) +
         ", \"recorded\": " + JsonString(row.recorded) + ", \"steps\": [" + steps + "]}";
}

// Gives, for example, "7  STARTED  App 1.2  preview, OUTCOME: 3 posted, 1 failed, 0 skipped". An
// empty version takes its space with it, and a run that was no preview has nothing before the
// outcome.
std::string RunLine(const HistoryRun& run) {
  return std::to_string(run.id) + "  " + run.started + "  " + Cp1252ToUtf8(run.application) +
         (run.version.empty() ? "" : " " + Cp1252ToUtf8(run.version)) + "  " +
         (run.preview ? "preview, " : "") + OutcomeText(run) + ": " + Totals(run);
}

// The colon appears only with a reason, so a row without one ends at its result.
std::string RowLine(const HistoryRow& row) {
  return Cp1252ToUtf8(row.site) + "  " + row.submit + "  " + row.result +
         (row.reason.empty() ? "" : ": " + Cp1252ToUtf8(row.reason));
}

// "[a, b]" of the items as JSON, one a line.
template <typename T, typename F>
void PrintJsonList(std::ostream& out, const std::vector<T>& items, F json) {
  // An empty list prints "[]", still valid JSON. The line end after the bracket does no harm where
  // the list is nested in an object, as whitespace is allowed there.
  out << "[";
  for (std::size_t i = 0; i < items.size(); ++i) out << (i ? ",\n " : "") << json(items[i]);
  out << "]\n";
}

}  // namespace

int HistoryCommand(const DataHomeChoice& home, std::vector<std::string> args, std::ostream& out,
                   std::ostream& err) {
  const auto options = ParseNoArgumentOptions(
      "history", args, {{"--app", true}, {"--run", true}, {"--site", true}, {"--json", false}},
      err);
  if (!options) return kExitUsage;
  // Each Has() counts as 0 or 1 in the sum, so --app with --run gives 2 and is refused, while one
  // of them or none passes.
  if (options->Has("--app") + options->Has("--run") + options->Has("--site") > 1) {
    err << "tavrisk-cli: history takes one of --app, --run and --site\n";
    return kExitUsage;
  }
  std::int64_t runId = 0;
  if (const auto text = options->Value("--run")) {
    // stoll would accept a sign or leading spaces and ignore trailing letters, so the text must be
    // digits only. The limit of 18 keeps it from throwing: the largest such number,
    // 999999999999999999, fits in 64 bits, while some 19-digit numbers do not.
    const bool digits = !text->empty() && text->size() <= 18 &&
                        text->find_first_not_of("0123456789") == std::string::npos;
    if (!digits) {
      err << "tavrisk-cli: history: --run takes a run's number, not \"" << *text << "\"\n";
      return kExitUsage;
    }
    runId = std::stoll(*text);
  }
  std::error_code ignored;
  // A missing folder is reported and not created, as this command only reads. The error_code
  // overload does not throw, so a folder that cannot be looked up gets the same message.
  if (!std::filesystem::is_directory(home.folder, ignored)) {
    err << "tavrisk-cli: no data home at " << home.folder.string() << "\n";
    return kExitUsage;
  }
  const bool json = options->Has("--json");
  std::unique_ptr<RunHistory> history;
  try {
    // history may come back null, and each branch below copes with that: the lists are then empty
    // and the command still succeeds, while a run asked for by number counts as not found.
    history = RunHistory::OpenForReading(DataPaths::ForHome(home.folder).HistoryFile());
    if (runId > 0) {
      const auto run = history ? history->Run(runId) : std::nullopt;
      if (!run) {
        err << "tavrisk-cli: history: no run " << runId << " in the run history\n";
        return kExitFailures;
      }
      // Safe to dereference: a run was found, so history is not null. The rows are read before
      // anything is printed.
      const std::vector<HistoryRow> rows = history->Rows(runId);
      if (json) {
        out << "{\"run\": " << RunJson(*run) << ",\n \"sites\": ";
        PrintJsonList(out, rows, RowJson);
        out << "}\n";
        return kExitOk;
      }
      out << RunLine(*run) << "\n";
      for (const HistoryRow& row : rows) out << "  " << RowLine(row) << "\n";
      return kExitOk;
    }
    if (const auto site = options->Value("--site")) {
      // The site is converted to the code page for the query, but the message further down repeats
      // it as typed, for the terminal.
      const std::vector<SiteResult> results =
          history ? history->SiteResults(Utf8ToCp1252(*site), kSiteResults)
                  : std::vector<SiteResult>{};
      if (json) {
        // The run is written without its counts: they cover all its sites, while this entry is
        // about one.
        PrintJsonList(out, results, [](const SiteResult& r) {
          return "{\"run\": " + RunJson(r.run, false) + ", \"row\": " + RowJson(r.row) + "}";
        });
        return kExitOk;
      }
      if (results.empty()) out << "No run reached " << *site << ".\n";
      for (const SiteResult& r : results)
        out << r.run.started << "  " << Cp1252ToUtf8(r.run.application)
            << (r.run.version.empty() ? "" : " " + Cp1252ToUtf8(r.run.version))
            << (r.run.preview ? " (preview)" : "") << "  run " << r.run.id << "  " << r.row.result
            << (r.row.reason.empty() ? "" : ": " + Cp1252ToUtf8(r.row.reason)) << "\n";
      return kExitOk;
    }
    // Without --app the query gets nullopt and no application narrows the list.
    const auto app = options->Value("--app");
    const std::vector<HistoryRun> runs =
        history ? history->Runs(app ? std::optional(Utf8ToCp1252(*app)) : std::nullopt)
                : std::vector<HistoryRun>{};
    if (json) {
      // The lambda is needed because RunJson's default argument is lost when the function itself
      // is passed, and PrintJsonList calls with one argument.
      PrintJsonList(out, runs, [](const HistoryRun& run) { return RunJson(run); });
      return kExitOk;
    }
    // Only the text output says so in words; with --json an empty history has already been printed
    // as an empty list.
    if (runs.empty()) out << "No run recorded" << (app ? " of " + *app : "") << ".\n";
    for (const HistoryRun& run : runs) out << RunLine(run) << "\n";
    return kExitOk;
  } catch (const HistoryError& error) {
    // The branches finish reading before they print, so a HistoryError from a read leaves out
    // empty instead of holding half a JSON text.
    err << "tavrisk-cli: " << error.what() << "\n";
    return kExitFailures;
  }
}

}  // namespace tavrisk::cli
