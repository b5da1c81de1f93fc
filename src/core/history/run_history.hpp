#pragma once
// The run history of a data home: history.sqlite, one record per run (and preview) with each
// row it reached, its steps and their results. The report folders stay the record a person
// reads; the history is what the program asks: a site's last results, the sites that keep
// failing, what the last run of an application did not post.
//
// The run is its one writer (under the data home's lock); readers (the history and sites
// commands, the Sites tab) open the same file at the same time. The schema carries its version
// in PRAGMA user_version and is brought up to date by whoever opens it first.

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "history/history_records.hpp"
#include "sitelist/site_list_file.hpp"

namespace tavrisk {

class SqliteDb;

class RunHistory {
 public:
  // The schema this program reads and writes.
  static constexpr int kSchemaVersion = 2;
  static constexpr const char* kFileName = "history.sqlite";

  // Opens (a writer: makes) the file and brings its schema up to date. Throws HistoryError when
  // it cannot be opened, is no database, or was written by a newer program.
  enum class Access { Write, Read };
  RunHistory(const std::filesystem::path& file, Access access);
  ~RunHistory();
  RunHistory(const RunHistory&) = delete;
  RunHistory& operator=(const RunHistory&) = delete;

  // The statements that take the schema from this version to the next.
  [[nodiscard]] static const char* MigrationStep(int fromVersion);

  // A reader's history of the home: none when no run was ever recorded there.
  // The history file and its journal as they are now: any write gives another stamp.
  struct FileStamp {
    std::optional<ListFileStamp> file;
    std::optional<ListFileStamp> journal;
    bool operator==(const FileStamp&) const = default;
  };
  [[nodiscard]] static FileStamp StampOf(const std::filesystem::path& file);
  [[nodiscard]] static std::unique_ptr<RunHistory> OpenForReading(
      const std::filesystem::path& file);

  // --- the run's writes ---
  // A new run (its rows come with AddRows); runs still "running" are marked "unfinished" first:
  // the caller holds the home's lock, so no other run is going. The run's id.
  [[nodiscard]] std::int64_t BeginRun(const HistoryRun& run);
  // The rows, in one transaction. With beingBooked, their bookings are about to be written
  // into the site list: ConfirmBookings says whether that worked. A run that ended in between
  // has them resolved from the list itself: booked when it holds the line the booking wrote.
  // confirmFirst: ConfirmBookings(run, true) in the same transaction, first.
  void AddRows(std::int64_t run, const std::vector<HistoryRow>& rows, bool beingBooked = false,
               bool confirmFirst = false);
  void ConfirmBookings(std::int64_t run, bool written);
  void EndRun(std::int64_t run, const std::string& outcome, const std::string& ended);

  // --- where the program is listed ---
  void AddListingChecks(const std::vector<ListingCheck>& checks);
  // Of each site, the application's last check.
  [[nodiscard]] std::map<std::string, ListingCheck> LastListingChecks(
      const std::string& application) const;
  // Of each site, when the application was last seen listed there.
  [[nodiscard]] std::map<std::string, std::string> LastSeenListed(
      const std::string& application) const;

  // --- what readers ask ---
  // The runs, newest first, with their totals; of one application (exact name) when given.
  [[nodiscard]] std::vector<HistoryRun> Runs(const std::optional<std::string>& application = {},
                                             int limit = -1) const;
  [[nodiscard]] std::optional<HistoryRun> Run(std::int64_t id) const;
  [[nodiscard]] std::vector<HistoryRow> Rows(std::int64_t run) const;
  // The site's results, newest first, across applications (previews included: run.preview);
  // the runs come without their totals (0).
  [[nodiscard]] std::vector<SiteResult> SiteResults(const std::string& site, int limit) const;
  // Of each site named, its results in runs that sent something (no preview), newest first,
  // at most limit, the runs without their totals; a site without any is left out.
  [[nodiscard]] std::map<std::string, std::vector<SiteResult>> LastSentResults(
      const std::vector<std::string>& sites, int limit) const;
  // The runs with their totals by their report folders, each named "APPLICATION FOLDER/RUN
  // FOLDER" as on disk.
  [[nodiscard]] std::map<std::string, HistoryRun> RunsByReportFolder() const;
  // The last run of the application that sent something (no preview); none when there is none.
  [[nodiscard]] std::optional<HistoryRun> LastRun(const std::string& application) const;

 private:
  void Migrate();
  // Bookings left being written by a run that is gone, as its site list holds them.
  void ResolveBookings(const HistoryRun& run, std::vector<HistoryRow>& rows) const;

  std::unique_ptr<SqliteDb> db_;
};

}  // namespace tavrisk
