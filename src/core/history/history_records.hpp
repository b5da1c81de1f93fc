#pragma once
// What the run history keeps of a run and of each row it reached. Texts are in the data files'
// code page (cp1252), as the rest of the program holds them; the database keeps them in UTF-8.

#include <cstdint>
#include <string>
#include <vector>

namespace tavrisk {

// A step a row ran, and how it went (as the run log and the report tell it).
struct HistoryStep {
  std::string step;  // "FTP", "HTTP", "EMAIL"
  bool ok = false;
  std::string detail;
  std::string verdict;  // the HTTP step's verdict, else empty

  friend bool operator==(const HistoryStep&, const HistoryStep&) = default;
};

struct HistoryRow {
  int position = 0;  // in the order the run reached its rows, from 1
  std::string site;
  std::string submit;    // "New" or "Update"
  std::string result;    // "posted", "failed", "skipped"
  std::string step;      // the step that failed or was skipped, else empty
  std::string reason;    // why it failed or was skipped, else empty
  bool booked = false;   // a posted row whose booking the site list holds
  std::string listLine;  // the row's line in the site list when it was reached (and booked)
  // The booking was being written into the list when the run was last heard of (booked is
  // false until the run or the list says).
  bool bookingOpen = false;
  std::uint64_t bytes = 0;
  std::int64_t durationMs = 0;
  std::string recorded;  // when it was booked: "YYYY-MM-DD HH:MM:SS"
  std::vector<HistoryStep> steps;
};

// The run's outcomes as kept: "running" while it goes (a run killed mid-way keeps it until the
// next run of the home marks it "unfinished"), then "completed", "cancelled" or "stopped".
inline constexpr const char* kRunRunning = "running";
inline constexpr const char* kRunUnfinished = "unfinished";

struct HistoryRun {
  std::int64_t id = 0;
  std::string application = {};
  std::string version = {};
  std::string company = {};
  bool preview = false;
  std::string started = {};  // "YYYY-MM-DD HH:MM:SS", the machine's local time
  std::string ended = {};    // empty until the run ended
  std::string outcome = {};
  int posted = 0;
  int failed = 0;
  int skipped = 0;
  // Paths as the file system has them (not code page text).
  std::string reportFolder = {};
  std::string siteList = {};  // the file that holds the run's bookings
  std::int64_t pid = 0;       // the process that ran it

  friend bool operator==(const HistoryRun&, const HistoryRun&) = default;
};

// One look at a site's listing page: "listed", "not listed" or "unreachable", and why.
struct ListingCheck {
  std::string site;
  std::string application;
  std::string checked;  // "YYYY-MM-DD HH:MM:SS"
  std::string state;
  std::string detail = {};  // the page's status, or why it could not be had
  std::string url = {};

  friend bool operator==(const ListingCheck&, const ListingCheck&) = default;
};

// One result of a site in some run.
struct SiteResult {
  HistoryRun run;
  HistoryRow row;
};

// "ended without finishing" for a run that ended without its end being recorded; the outcome
// as kept otherwise.
[[nodiscard]] std::string OutcomeText(const HistoryRun& run);

}  // namespace tavrisk
