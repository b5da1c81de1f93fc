// The run history's database: its schema made and brought up to date, a file it cannot use
// refused and left as it is, two processes writing one file at once, and a booking a killed
// run left being written settled from its site list.

#include "history/run_history.hpp"

#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "history/sqlite_db.hpp"
#include "support/temp_dir.hpp"

namespace tavrisk {
namespace {

namespace fs = std::filesystem;
using testing::ReadBytes;
using testing::TempDir;
using testing::WriteBytes;

int Count(const fs::path& file, const std::string& sql) {
  SqliteDb db(file, true);
  SqliteStatement s = db.Prepare(sql);
  return s.Step() ? static_cast<int>(s.Int(0)) : -1;
}

HistoryRow Posted(int position, const std::string& site, const std::string& line = {}) {
  HistoryRow row;
  row.position = position;
  row.site = site;
  row.submit = "New";
  row.result = "posted";
  row.booked = !line.empty();
  row.listLine = line;
  row.steps = {{"HTTP", true, "HTTP 200", "accepted"}};
  return row;
}

TEST(RunHistory, ANewFileGetsTheSchemaAndKeepsARunWithItsRowsAndSteps) {
  TempDir dir;
  const fs::path file = dir.path() / RunHistory::kFileName;
  RunHistory history(file, RunHistory::Access::Write);
  EXPECT_EQ(Count(file, "PRAGMA user_version"), RunHistory::kSchemaVersion);
  HistoryRun run{.application = "M\xfc App", .version = "1.2", .company = "Acme"};
  run.started = "2026-01-02 03:04:05";
  run.pid = ::getpid();
  const std::int64_t id = history.BeginRun(run);
  HistoryRow failed = Posted(2, "Beta");
  failed.result = "failed";
  failed.reason = "HTTP 127.0.0.1: refused";
  failed.steps = {{"FTP", true, "ftp.test", ""}, {"HTTP", false, "refused", "refused"}};
  history.AddRows(id, {Posted(1, "Alpha", "Alpha\xb1Update"), failed});
  history.EndRun(id, "completed", "2026-01-02 03:05:00");

  const auto kept = history.Run(id);
  ASSERT_TRUE(kept);
  EXPECT_EQ(kept->application, "M\xfc App");  // the program's code page, back as it went in
  EXPECT_EQ((std::tuple{kept->posted, kept->failed, kept->skipped}), (std::tuple{1, 1, 0}));
  EXPECT_EQ(OutcomeText(*kept), "completed");
  const std::vector<HistoryRow> rows = history.Rows(id);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_TRUE(rows[0].booked);
  EXPECT_EQ(rows[1].reason, failed.reason);
  EXPECT_EQ(rows[1].steps, failed.steps);
  EXPECT_EQ(history.SiteResults("Beta", 5).at(0).row.result, "failed");
  EXPECT_EQ(history.LastRun("M\xfc App")->id, id);
}

TEST(RunHistory, AnOlderSchemaIsBroughtUpToDateWithWhatItHolds) {
  TempDir dir;
  const fs::path file = dir.path() / RunHistory::kFileName;
  { SqliteDb empty(file, false); }  // version 0: a database without tables
  { RunHistory history(file, RunHistory::Access::Write); }
  EXPECT_EQ(Count(file, "PRAGMA user_version"), RunHistory::kSchemaVersion);
  EXPECT_EQ(Count(file, "SELECT count(*) FROM runs"), 0);
  // Opened again: nothing is made twice.
  RunHistory again(file, RunHistory::Access::Read);
  EXPECT_TRUE(again.Runs().empty());

  // A history of the first schema (runs, no listings) with a run in it.
  const fs::path old = dir.path() / "v1.sqlite";
  {
    SqliteDb db(old, false);
    db.Execute(RunHistory::MigrationStep(0));
    db.Execute(
        "PRAGMA user_version = 1;"
        "INSERT INTO runs VALUES(7, 'App', '1', 'Acme', 0, '2026-01-01 00:00:00', NULL,"
        " 'completed', '', '', 0);"
        "INSERT INTO rows VALUES(7, 1, 'Alpha', 'New', 'failed', 'HTTP', 'refused', 0, 0, 0,"
        " '', '');");
  }
  RunHistory upgraded(old, RunHistory::Access::Write);
  EXPECT_EQ(Count(old, "PRAGMA user_version"), RunHistory::kSchemaVersion);
  ASSERT_EQ(upgraded.Rows(7).size(), 1u);
  EXPECT_EQ(upgraded.Rows(7)[0].reason, "refused");
  upgraded.AddListingChecks({{"Alpha", "App", "2026-01-02 00:00:00", "listed", "HTTP 200", "u"}});
  EXPECT_EQ(upgraded.LastSeenListed("App").at("Alpha"), "2026-01-02 00:00:00");
}

TEST(RunHistory, AFileItCannotUseIsRefusedAndLeftAsItIs) {
  TempDir dir;
  const fs::path newer = dir.path() / "newer.sqlite";
  {
    SqliteDb db(newer, false);
    db.Execute("CREATE TABLE future(x); PRAGMA user_version = 99;");
  }
  EXPECT_THROW(RunHistory(newer, RunHistory::Access::Write), HistoryError);
  EXPECT_EQ(Count(newer, "PRAGMA user_version"), 99);
  const fs::path junk = dir.path() / "junk.sqlite";
  WriteBytes(junk, std::string(4096, 'x'));
  EXPECT_THROW(RunHistory(junk, RunHistory::Access::Write), HistoryError);
  EXPECT_EQ(ReadBytes(junk), std::string(4096, 'x'));
  // A reader of a home without a history has none, and makes none.
  EXPECT_EQ(RunHistory::OpenForReading(dir.path() / "none.sqlite"), nullptr);
  EXPECT_FALSE(fs::exists(dir.path() / "none.sqlite"));
}

TEST(RunHistory, TwoProcessesWritingOneFileAtOnceLoseNothing) {
  TempDir dir;
  const fs::path file = dir.path() / RunHistory::kFileName;
  constexpr int kRows = 300;
  std::vector<pid_t> children;
  for (int writer = 0; writer < 2; ++writer) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      int code = 0;
      try {
        // Each as a run does it: one transaction per row, a reader looking in between.
        RunHistory history(file, RunHistory::Access::Write);
        HistoryRun run{.application = writer ? "Desktop" : "Command line"};
        const std::int64_t id = history.BeginRun(run);
        for (int i = 1; i <= kRows; ++i) {
          history.AddRows(id, {Posted(i, "Site" + std::to_string(i))});
          if (i % 50 == 0) (void)RunHistory(file, RunHistory::Access::Read).Runs();
        }
        history.EndRun(id, "completed", "");
      } catch (...) {
        code = 1;
      }
      ::_exit(code);
    }
    children.push_back(child);
  }
  for (const pid_t child : children) {
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  EXPECT_EQ(Count(file, "SELECT count(*) FROM rows"), 2 * kRows);
  EXPECT_EQ(Count(file, "SELECT count(*) FROM steps"), 2 * kRows);
  SqliteDb db(file, true);
  SqliteStatement check = db.Prepare("PRAGMA integrity_check");
  ASSERT_TRUE(check.Step());
  EXPECT_EQ(check.Text(0), "ok");
}

TEST(RunHistory, ABookingAKilledRunLeftBeingWrittenIsSettledFromItsSiteList) {
  TempDir dir;
  const fs::path file = dir.path() / RunHistory::kFileName;
  const fs::path list = dir.path() / "My App_SITES.dat";
  RunHistory history(file, RunHistory::Access::Write);
  HistoryRun run{.application = "My App"};
  run.siteList = list.string();
  run.pid = 0;  // no process: the run is gone
  const std::int64_t id = history.BeginRun(run);
  history.AddRows(
      id,
      {Posted(1, "Alpha", "Alpha\xb1Update\xb1N/A"), Posted(2, "Beta", "Beta\xb1Update\xb1N/A")},
      true);
  // The list's write got as far as Alpha's booking (another write held Beta's).
  WriteBytes(list, "Alpha\xb1Update\xb1N/A\r\nBeta\xb1New\xb1N/A\r\n");
  std::vector<HistoryRow> rows = history.Rows(id);
  EXPECT_TRUE(rows[0].booked);
  EXPECT_FALSE(rows[1].booked);
  EXPECT_EQ(OutcomeText(*history.Run(id)), "ended without finishing");
  // The next run settles it for good.
  (void)history.BeginRun({.application = "My App"});
  EXPECT_EQ(Count(file, "SELECT count(*) FROM rows WHERE booked = 2"), 0);
  EXPECT_EQ(Count(file, "SELECT count(*) FROM rows WHERE booked = 1"), 1);
  EXPECT_EQ(history.Run(id)->outcome, kRunUnfinished);
}

}  // namespace
}  // namespace tavrisk
