/*
 * Stores runs, the rows they reach, the rows' steps and listing checks in SQLite, and answers
 * questions about them. Opening the history migrates the schema, after which a run goes through
 * BeginRun, AddRows with ConfirmBookings, and EndRun. A booking can be stored before its outcome
 * is known; if its run ends first, ResolveBookings looks for the row's line in the site list, and
 * BeginRun stores what it finds for runs left behind. Queries share column lists whose order
 * ReadRun and ReadRow rely on. Names and free text are Cp1252 in memory and UTF-8 in the database.
 */
#include "history/run_history.hpp"

#include <signal.h>

#include <algorithm>
#include <cerrno>
#include <iterator>

#include "common/cp1252.hpp"
#include "common/text_file.hpp"
#include "common/user_text.hpp"
#include "history/sqlite_db.hpp"

namespace tavrisk {

namespace {

// Each entry takes the schema from its index to the next version; a database is brought up
// to date one step at a time, in one transaction.
constexpr const char* kMigrations[] = {
    // 0 -> 1: runs, the rows they reached, the rows' steps.
    "CREATE TABLE runs("
    "  id INTEGER PRIMARY KEY,"
    "  application TEXT NOT NULL,"
    "  version TEXT NOT NULL,"
    "  company TEXT NOT NULL,"
    "  preview INTEGER NOT NULL,"
    "  started TEXT NOT NULL,"
    "  ended TEXT,"
    "  outcome TEXT NOT NULL,"
    "  report_folder TEXT NOT NULL,"
    "  site_list TEXT NOT NULL,"
    "  pid INTEGER NOT NULL);"
    "CREATE INDEX runs_by_application ON runs(application, id);"
    "CREATE TABLE rows("
    "  run_id INTEGER NOT NULL REFERENCES runs(id) ON DELETE CASCADE,"
    "  position INTEGER NOT NULL,"
    "  site TEXT NOT NULL,"
    "  submit TEXT NOT NULL,"
    "  result TEXT NOT NULL,"
    "  step TEXT NOT NULL,"
    "  reason TEXT NOT NULL,"
    "  booked INTEGER NOT NULL,"  // 0 no, 1 yes, 2 being written into the site list
    "  list_line TEXT NOT NULL,"
    "  bytes INTEGER NOT NULL,"
    "  duration_ms INTEGER NOT NULL,"
    "  recorded TEXT NOT NULL,"
    "  PRIMARY KEY(run_id, position)) WITHOUT ROWID;"
    "CREATE INDEX rows_by_site ON rows(site, run_id);"
    "CREATE TABLE steps("
    "  run_id INTEGER NOT NULL,"
    "  position INTEGER NOT NULL,"
    "  number INTEGER NOT NULL,"
    "  step TEXT NOT NULL,"
    "  ok INTEGER NOT NULL,"
    "  detail TEXT NOT NULL,"
    "  verdict TEXT NOT NULL,"
    "  PRIMARY KEY(run_id, position, number),"
    "  FOREIGN KEY(run_id, position) REFERENCES rows(run_id, position) ON DELETE CASCADE)"
    "  WITHOUT ROWID;",
    // 1 -> 2: each look at a site's listing page.
    "CREATE TABLE listings("
    "  id INTEGER PRIMARY KEY,"
    "  site TEXT NOT NULL,"
    "  application TEXT NOT NULL,"
    "  checked TEXT NOT NULL,"
    "  state TEXT NOT NULL,"
    "  detail TEXT NOT NULL,"
    "  url TEXT NOT NULL);"
    "CREATE INDEX listings_by_application ON listings(application, site, id);",
};
// Migrate indexes the array by schema version, so raising kSchemaVersion without adding an entry
// would read past its end.
static_assert(std::size(kMigrations) == RunHistory::kSchemaVersion);

// A run's columns with its totals, for "SELECT <this> FROM runs ...".
constexpr const char* kRunColumns =
    "runs.id, runs.application, runs.version, runs.company, runs.preview, runs.started,"
    " coalesce(runs.ended, ''), runs.outcome, runs.report_folder, runs.site_list, runs.pid,"
    " (SELECT count(*) FROM rows WHERE rows.run_id = runs.id AND result = 'posted'),"
    " (SELECT count(*) FROM rows WHERE rows.run_id = runs.id AND result = 'failed'),"
    " (SELECT count(*) FROM rows WHERE rows.run_id = runs.id AND result = 'skipped')";
// Eleven stored columns and three totals. In a joined SELECT the run takes columns 0 to 13 and the
// row starts at 14, so both run column lists must keep this length.
constexpr int kRunColumnCount = 14;
// The same without the totals (left 0): a site's results need none, and counting them costs
// each result a pass over its run's rows.
constexpr const char* kRunColumnsWithoutTotals =
    "runs.id, runs.application, runs.version, runs.company, runs.preview, runs.started,"
    " coalesce(runs.ended, ''), runs.outcome, runs.report_folder, runs.site_list, runs.pid,"
    " 0, 0, 0";

// ReadRow reads these by position, so a column added or moved here must be added or moved there
// too.
constexpr const char* kRowColumns =
    "rows.position, rows.site, rows.submit, rows.result, rows.step, rows.reason, rows.booked,"
    " rows.bytes, rows.duration_ms, rows.recorded, rows.list_line";
// The third value of rows.booked, beside 0 and 1: the booking is on its way into the site list and
// its outcome is not yet recorded.
constexpr std::int64_t kBeingBooked = 2;

// Undoes the Cp1252ToUtf8 applied when the column was bound. Columns bound without that
// conversion, such as outcomes, times and paths, are read with s.Text directly.
std::string Text(const SqliteStatement& statement, int column) {
  return Utf8ToCp1252(statement.Text(column));
}

// Reads 14 columns from first on, in the order of kRunColumns. A run without a recorded end has
// NULL there, which the query's coalesce turns into an empty string.
HistoryRun ReadRun(const SqliteStatement& s, int first = 0) {
  HistoryRun run;
  run.id = s.Int(first);
  run.application = Text(s, first + 1);
  run.version = Text(s, first + 2);
  run.company = Text(s, first + 3);
  run.preview = s.Int(first + 4) != 0;
  run.started = s.Text(first + 5);
  run.ended = s.Text(first + 6);
  run.outcome = s.Text(first + 7);
  run.reportFolder = s.Text(first + 8);
  run.siteList = s.Text(first + 9);
  run.pid = s.Int(first + 10);
  run.posted = static_cast<int>(s.Int(first + 11));
  run.failed = static_cast<int>(s.Int(first + 12));
  run.skipped = static_cast<int>(s.Int(first + 13));
  return run;
}

// Takes 11 columns from first on, in the order of kRowColumns. The steps are not part of them;
// Rows adds those from a second query.
HistoryRow ReadRow(const SqliteStatement& s, int first) {
  HistoryRow row;
  row.position = static_cast<int>(s.Int(first));
  row.site = Text(s, first + 1);
  row.submit = s.Text(first + 2);
  row.result = s.Text(first + 3);
  row.step = s.Text(first + 4);
  row.reason = Text(s, first + 5);
  // Being written into the list: not booked until that is known (ResolveBookings).
  row.booked = s.Int(first + 6) == 1;
  // A stored 2 thus gives booked false and bookingOpen true; 1 gives true and false; 0 gives false
  // for both.
  row.bookingOpen = s.Int(first + 6) == kBeingBooked;
  row.bytes = static_cast<std::uint64_t>(s.Int(first + 7));
  row.durationMs = s.Int(first + 8);
  row.recorded = s.Text(first + 9);
  row.listLine = Text(s, first + 10);
  return row;
}

// Signal 0 delivers nothing and just checks that the process exists. ESRCH alone counts as gone:
// EPERM means it exists but belongs to someone else. Zero and negative numbers are caught first
// because kill would take them for process groups.
bool ProcessGone(std::int64_t pid) {
  return pid <= 0 || (::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH);
}

}  // namespace

// Any other outcome is returned as stored, including "running" while the process still answers.
std::string OutcomeText(const HistoryRun& run) {
  // A run whose process is gone ended without its end being recorded (killed, a crash, the
  // machine going down), whether or not a later run has marked it yet.
  if (run.outcome == kRunUnfinished || (run.outcome == kRunRunning && ProcessGone(run.pid)))
    return "ended without finishing";
  return run.outcome;
}

// Migrate runs for readers too, so opening an older file for reading can still write its schema.
RunHistory::RunHistory(const std::filesystem::path& file, Access access)
    : db_(std::make_unique<SqliteDb>(file, access == Access::Read)) {
  Migrate();
}

// Defined here because the header only declares SqliteDb, and unique_ptr needs the complete type
// to delete it.
RunHistory::~RunHistory() = default;

// In WAL mode a commit goes to the "-wal" file and may reach the main file much later, so the main
// file's stamp alone would miss new writes.
RunHistory::FileStamp RunHistory::StampOf(const std::filesystem::path& file) {
  return {StampOfListFile(file), StampOfListFile(file.string() + "-wal")};
}

// Returns null only when the file is known to be absent. If the check itself fails, opening is
// still tried, so that the constructor reports the reason instead of the history passing for
// empty.
std::unique_ptr<RunHistory> RunHistory::OpenForReading(const std::filesystem::path& file) {
  std::error_code error;
  if (!std::filesystem::exists(file, error) && !error) return nullptr;
  return std::make_unique<RunHistory>(file, Access::Read);
}

// Valid for 0 and 1 with the present schema; any other version gives an empty string.
const char* RunHistory::MigrationStep(int fromVersion) {
  return fromVersion >= 0 && fromVersion < kSchemaVersion ? kMigrations[fromVersion] : "";
}

// The version is first read without a lock, so opening an up-to-date file takes no write
// transaction. A newer schema is refused before anything is written.
void RunHistory::Migrate() {
  const int found = db_->UserVersion();
  if (found > kSchemaVersion)
    throw HistoryError(
        FillText(UserText("The run history %1 was written by a newer version of the "
                          "program (schema %2, this one knows %3); it is left as it "
                          "is"),
                 {db_->File().string(), std::to_string(found), std::to_string(kSchemaVersion)}));
  if (found == kSchemaVersion) return;
  SqliteTransaction transaction(*db_);
  // Another process may have brought it up to date meanwhile: the version is read again
  // within the transaction.
  for (int version = db_->UserVersion(); version < kSchemaVersion; ++version) {
    // A new file starts at version 0: entry 0 runs and the version becomes 1, then entry 1 runs
    // and it becomes 2. A file at 1 gets entry 1 alone. If a statement throws, the transaction
    // rolls back both the tables and the version.
    db_->Execute(kMigrations[version]);
    db_->Execute("PRAGMA user_version = " + std::to_string(version + 1));
  }
  transaction.Commit();
}

// Settles and marks the runs left behind, then inserts the new one, all in one transaction. The id
// and outcome passed in are ignored: SQLite assigns the id and the outcome starts as "running".
std::int64_t RunHistory::BeginRun(const HistoryRun& run) {
  SqliteTransaction transaction(*db_);
  // The runs that are gone: the bookings they left being written are settled as their site
  // list holds them.
  std::vector<HistoryRun> gone;
  {
    // Collected before the UPDATE further down, which would leave no run with this outcome to
    // find.
    SqliteStatement s =
        db_->Prepare(std::string("SELECT ") + kRunColumns + " FROM runs WHERE outcome = ?1");
    s.Bind(1, std::string_view(kRunRunning));
    while (s.Step()) gone.push_back(ReadRun(s));
  }
  SqliteStatement settle =
      db_->Prepare("UPDATE rows SET booked = ?1 WHERE run_id = ?2 AND position = ?3");
  for (const HistoryRun& old : gone) {
    std::vector<HistoryRow> rows = Rows(old.id);
    ResolveBookings(old, rows);
    // A booking still open here belongs to a run whose pid answers, and it keeps its 2. Once that
    // run is marked unfinished below, Rows resolves it from the site list on reading.
    for (const HistoryRow& row : rows)
      if (row.result == "posted" && !row.bookingOpen)
        settle.Bind(1, std::int64_t{row.booked ? 1 : 0})
            .Bind(2, old.id)
            .Bind(3, std::int64_t{row.position})
            .Run();
  }
  // Has to come before the INSERT, since it matches by outcome and would mark the new run as
  // unfinished too.
  db_->Prepare("UPDATE runs SET outcome = ?1 WHERE outcome = ?2")
      .Bind(1, std::string_view(kRunUnfinished))
      .Bind(2, std::string_view(kRunRunning))
      .Run();
  // The ended column is left out and stays NULL until EndRun fills it.
  db_->Prepare(
         "INSERT INTO runs(application, version, company, preview, started, outcome,"
         " report_folder, site_list, pid) VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)")
      .Bind(1, Cp1252ToUtf8(run.application))
      .Bind(2, Cp1252ToUtf8(run.version))
      .Bind(3, Cp1252ToUtf8(run.company))
      .Bind(4, std::int64_t{run.preview ? 1 : 0})
      .Bind(5, run.started)
      .Bind(6, std::string_view(kRunRunning))
      .Bind(7, run.reportFolder)
      .Bind(8, run.siteList)
      .Bind(9, run.pid)
      .Run();
  const std::int64_t id = db_->LastInsertId();
  transaction.Commit();
  return id;
}

// Stores a batch with its steps completely or not at all: a position the run already has breaks
// the primary key, and the exception rolls everything back.
void RunHistory::AddRows(std::int64_t run, const std::vector<HistoryRow>& rows, bool beingBooked,
                         bool confirmFirst) {
  // An empty batch must still go on when there are earlier bookings to confirm.
  if (rows.empty() && !confirmFirst) return;
  SqliteTransaction transaction(*db_);
  // ConfirmBookings matches all of the run's rows at 2, so after the inserts it would also confirm
  // this batch, whose bookings are not written yet.
  if (confirmFirst) ConfirmBookings(run, true);
  SqliteStatement addRow = db_->Prepare(
      "INSERT INTO rows(run_id, position, site, submit, result, step, reason, booked, bytes,"
      " duration_ms, recorded, list_line) VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11,"
      " ?12)");
  SqliteStatement addStep = db_->Prepare(
      "INSERT INTO steps(run_id, position, number, step, ok, detail, verdict)"
      " VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7)");
  for (const HistoryRow& row : rows) {
    // The row goes in before its steps, whose foreign key refers to it. An unbooked row stores 0;
    // a booked one stores 2 with beingBooked and 1 without.
    addRow.Bind(1, run)
        .Bind(2, std::int64_t{row.position})
        .Bind(3, Cp1252ToUtf8(row.site))
        .Bind(4, row.submit)
        .Bind(5, row.result)
        .Bind(6, row.step)
        .Bind(7, Cp1252ToUtf8(row.reason))
        .Bind(8, row.booked ? (beingBooked ? kBeingBooked : 1) : 0)
        .Bind(9, static_cast<std::int64_t>(row.bytes))
        .Bind(10, row.durationMs)
        .Bind(11, row.recorded)
        .Bind(12, Cp1252ToUtf8(row.listLine))
        .Run();
    for (std::size_t i = 0; i < row.steps.size(); ++i) {
      const HistoryStep& step = row.steps[i];
      // Steps are numbered from 1 in vector order, which is the order Rows gives them back in.
      addStep.Bind(1, run)
          .Bind(2, std::int64_t{row.position})
          .Bind(3, static_cast<std::int64_t>(i + 1))
          .Bind(4, step.step)
          .Bind(5, std::int64_t{step.ok ? 1 : 0})
          .Bind(6, Cp1252ToUtf8(step.detail))
          .Bind(7, step.verdict)
          .Run();
    }
  }
  transaction.Commit();
}

// Turns the run's rows at 2 into 1 or 0. Rows already settled do not match, so calling it with
// nothing open changes nothing.
void RunHistory::ConfirmBookings(std::int64_t run, bool written) {
  db_->Prepare("UPDATE rows SET booked = ?1 WHERE run_id = ?2 AND booked = ?3")
      .Bind(1, std::int64_t{written ? 1 : 0})
      .Bind(2, run)
      .Bind(3, kBeingBooked)
      .Run();
}

// Changes just the rows in memory. BeginRun writes the result back; Rows works it out again on
// each read.
void RunHistory::ResolveBookings(const HistoryRun& run, std::vector<HistoryRow>& rows) const {
  const bool open =
      std::any_of(rows.begin(), rows.end(), [](const HistoryRow& row) { return row.bookingOpen; });
  // Spares the process check and reading the site list in the usual case.
  if (!open) return;
  // A run with a recorded end counts as gone even if its process still lives, since its outcome is
  // no longer "running".
  const bool gone = run.outcome != kRunRunning || ProcessGone(run.pid);
  std::vector<std::string> lines;
  try {
    if (const auto bytes = gone ? ReadFileBytes(run.siteList) : std::nullopt)
      lines = SplitLines(*bytes);
  } catch (const std::exception&) {
    // A list that cannot be read holds no booking this can see.
  }
  for (HistoryRow& row : rows) {
    if (!row.bookingOpen) continue;
    // While the run is alive the list is not read, so the row stays open and unbooked. Once the
    // run is gone, the whole stored line must equal a line of the list for the row to count as
    // booked.
    row.bookingOpen = !gone;
    row.booked = std::find(lines.begin(), lines.end(), row.listLine) != lines.end();
  }
}

// Leaves bookings alone. A row still at 2 is then resolved by Rows, provided the outcome given is
// not "running". An unknown id updates nothing and raises no error.
void RunHistory::EndRun(std::int64_t run, const std::string& outcome, const std::string& ended) {
  db_->Prepare("UPDATE runs SET outcome = ?1, ended = ?2 WHERE id = ?3")
      .Bind(1, outcome)
      .Bind(2, ended)
      .Bind(3, run)
      .Run();
}

std::vector<HistoryRun> RunHistory::Runs(const std::optional<std::string>& application,
                                         int limit) const {
  // With ?1 bound to NULL the first condition holds for all runs, so one statement serves both
  // cases.
  SqliteStatement s =
      db_->Prepare(std::string("SELECT ") + kRunColumns +
                   " FROM runs WHERE ?1 IS NULL OR application = ?1 ORDER BY id DESC LIMIT ?2");
  if (application)
    s.Bind(1, Cp1252ToUtf8(*application));
  else
    s.BindNull(1);
  // SQLite takes a negative LIMIT as no limit, which is what the default of -1 relies on.
  s.Bind(2, std::int64_t{limit});
  std::vector<HistoryRun> runs;
  while (s.Step()) runs.push_back(ReadRun(s));
  return runs;
}

std::optional<HistoryRun> RunHistory::Run(std::int64_t id) const {
  SqliteStatement s =
      db_->Prepare(std::string("SELECT ") + kRunColumns + " FROM runs WHERE id = ?1");
  s.Bind(1, id);
  if (!s.Step()) return std::nullopt;
  return ReadRun(s);
}

// Reads rows and steps in two queries sorted by position, joins them in one pass and then resolves
// open bookings.
std::vector<HistoryRow> RunHistory::Rows(std::int64_t run) const {
  std::vector<HistoryRow> rows;
  {
    SqliteStatement s = db_->Prepare(std::string("SELECT ") + kRowColumns +
                                     " FROM rows WHERE run_id = ?1 ORDER BY position");
    s.Bind(1, run);
    while (s.Step()) rows.push_back(ReadRow(s, 0));
  }
  SqliteStatement s = db_->Prepare(
      "SELECT position, step, ok, detail, verdict FROM steps WHERE run_id = ?1"
      " ORDER BY position, number");
  s.Bind(1, run);
  // Index of the row the current step may belong to; it just moves forward. With rows 1 and 3 and
  // steps at 1, 1 and 3, it is 0, 0 and 1.
  std::size_t at = 0;
  while (s.Step()) {
    const int position = static_cast<int>(s.Int(0));
    while (at < rows.size() && rows[at].position < position) ++at;
    // The two queries may see different states of the file when a writer commits in between, so
    // steps can turn up whose row was not read. Past the last row the loop ends; between two rows
    // the step is skipped.
    if (at == rows.size()) break;
    if (rows[at].position != position) continue;
    rows[at].steps.push_back({s.Text(1), s.Int(2) != 0, Text(s, 3), s.Text(4)});
  }
  if (const auto kept = Run(run)) ResolveBookings(*kept, rows);
  return rows;
}

// Rows come as stored: without steps, and with open bookings left open, since ResolveBookings is
// not called here.
std::vector<SiteResult> RunHistory::SiteResults(const std::string& site, int limit) const {
  SqliteStatement s =
      db_->Prepare(std::string("SELECT ") + kRunColumnsWithoutTotals + ", " + kRowColumns +
                   " FROM rows JOIN runs ON runs.id = rows.run_id"
                   " WHERE rows.site = ?1 ORDER BY rows.run_id DESC LIMIT ?2");
  s.Bind(1, Cp1252ToUtf8(site)).Bind(2, std::int64_t{limit});
  std::vector<SiteResult> results;
  while (s.Step()) results.push_back({ReadRun(s), ReadRow(s, kRunColumnCount)});
  return results;
}

std::map<std::string, std::vector<SiteResult>> RunHistory::LastSentResults(
    const std::vector<std::string>& sites, int limit) const {
  std::map<std::string, std::vector<SiteResult>> results;
  // A plain BEGIN takes no write lock. There is nothing to commit, so the destructor's rollback
  // simply ends the read.
  SqliteTransaction snapshot(*db_, false);  // one view of the file for all the sites
  SqliteStatement s =
      db_->Prepare(std::string("SELECT ") + kRunColumnsWithoutTotals + ", " + kRowColumns +
                   " FROM rows JOIN runs ON runs.id = rows.run_id"
                   " WHERE rows.site = ?1 AND runs.preview = 0"
                   " ORDER BY rows.run_id DESC LIMIT ?2");
  for (const std::string& site : sites) {
    // SQLite refuses new bindings on a statement that was stepped and not reset.
    s.Reset();
    // The map entry is created by a site's first result, which keeps sites without any out of it.
    // A site named twice would have its results appended twice.
    s.Bind(1, Cp1252ToUtf8(site)).Bind(2, std::int64_t{limit});
    while (s.Step()) results[site].push_back({ReadRun(s), ReadRow(s, kRunColumnCount)});
  }
  return results;
}

// Adds to the earlier checks and replaces none, because LastSeenListed looks back through them.
// The batch is stored as a whole or not at all.
void RunHistory::AddListingChecks(const std::vector<ListingCheck>& checks) {
  SqliteTransaction transaction(*db_);
  SqliteStatement add = db_->Prepare(
      "INSERT INTO listings(site, application, checked, state, detail, url)"
      " VALUES(?1, ?2, ?3, ?4, ?5, ?6)");
  for (const ListingCheck& check : checks)
    add.Bind(1, Cp1252ToUtf8(check.site))
        .Bind(2, Cp1252ToUtf8(check.application))
        .Bind(3, check.checked)
        .Bind(4, check.state)
        .Bind(5, Cp1252ToUtf8(check.detail))
        .Bind(6, Cp1252ToUtf8(check.url))
        .Run();
  transaction.Commit();
}

std::map<std::string, ListingCheck> RunHistory::LastListingChecks(
    const std::string& application) const {
  // The last check is the one inserted last, by highest id, whatever its checked time says.
  SqliteStatement s = db_->Prepare(
      "SELECT site, application, checked, state, detail, url FROM listings WHERE id IN"
      " (SELECT max(id) FROM listings WHERE application = ?1 GROUP BY site)");
  s.Bind(1, Cp1252ToUtf8(application));
  std::map<std::string, ListingCheck> checks;
  while (s.Step())
    checks[Text(s, 0)] = {Text(s, 0), Text(s, 1), s.Text(2), s.Text(3), Text(s, 4), Text(s, 5)};
  return checks;
}

std::map<std::string, std::string> RunHistory::LastSeenListed(
    const std::string& application) const {
  // Later checks with another state do not matter: a site listed on Monday and missing on Tuesday
  // still gives Monday's time. max compares text, so the times must sort as strings.
  SqliteStatement s = db_->Prepare(
      "SELECT site, max(checked) FROM listings WHERE application = ?1 AND state = 'listed'"
      " GROUP BY site");
  s.Bind(1, Cp1252ToUtf8(application));
  std::map<std::string, std::string> seen;
  while (s.Step()) seen[Text(s, 0)] = s.Text(1);
  return seen;
}

std::map<std::string, HistoryRun> RunHistory::RunsByReportFolder() const {
  std::map<std::string, HistoryRun> runs;
  for (HistoryRun& run : Runs()) {
    const std::filesystem::path folder(run.reportFolder);
    // A folder "/data/reports/App/run1" gives the key "App/run1".
    const std::string key =
        folder.parent_path().filename().string() + "/" + folder.filename().string();
    // Runs gives the newest first and emplace keeps an existing key, so an older run cannot
    // replace a newer one.
    runs.emplace(key, std::move(run));  // the newest run of a folder name wins
  }
  return runs;
}

// The highest id that is no preview, whatever its outcome, so a run still going counts too.
std::optional<HistoryRun> RunHistory::LastRun(const std::string& application) const {
  SqliteStatement s = db_->Prepare(std::string("SELECT ") + kRunColumns +
                                   " FROM runs WHERE application = ?1 AND preview = 0"
                                   " ORDER BY id DESC LIMIT 1");
  s.Bind(1, Cp1252ToUtf8(application));
  if (!s.Step()) return std::nullopt;
  return ReadRun(s);
}

}  // namespace tavrisk
