#pragma once
// What a submission run keeps in the home's run history: the run when it begins, each row as
// it is booked, the outcome at its end. A booked row is kept just before the site list is
// written with its booking, marked as being booked until the write is known to have worked,
// so a run killed in between is settled from the list itself and the history never claims a
// booking the list lacks; a row that was not booked is kept at once when nothing waits
// before it. The history must never stop or fail a run: a failure is said once in the run
// log and the run goes on without it.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/clock.hpp"
#include "engines/site_row.hpp"
#include "history/run_history.hpp"
#include "run/site_job.hpp"

namespace tavrisk {

class RunRecorder {
 public:
  // log: a line for the run log.
  RunRecorder(std::filesystem::path file, const Clock& clock,
              std::function<void(const std::string&)> log);
  ~RunRecorder();
  RunRecorder(const RunRecorder&) = delete;
  RunRecorder& operator=(const RunRecorder&) = delete;

  // The run begins (run.started and run.pid are filled in here).
  void Begin(HistoryRun run);
  // A row the run reached, in list order: submit as it went out, listRow as the list holds it
  // now; a booking is kept with the site list's next write.
  void Row(const RowOutcome& outcome, SubmitKind submit, const SiteRow& listRow, bool booked);
  // The site list is about to be written, and was: the bookings so far are in it.
  void ListWriting();
  void ListWritten();
  // The run's end: what is still waiting is kept (a posted row's booking not in the list is
  // kept as not booked), and the outcome.
  void End(const std::string& outcome);

 private:
  void Keep(std::vector<HistoryRow> rows, bool beingBooked = false);
  void Fail(const std::exception& error);

  const std::filesystem::path file_;
  const Clock& clock_;
  const std::function<void(const std::string&)> log_;
  std::unique_ptr<RunHistory> history_;  // none before Begin and after a failure
  std::int64_t run_ = 0;
  int position_ = 0;
  bool preview_ = false;
  std::vector<HistoryRow> waiting_;  // from the first booked row the list was not written for
  bool bookingsOpen_ = false;        // kept, and the list's write not yet known to have worked
  // The list's write worked: the bookings kept before it are confirmed with the next write of
  // the history (one transaction a write of the list).
  bool confirmPending_ = false;
};

// "yyyy-MM-dd HH:mm:ss": how the history keeps a moment (sorting as text sorts by time).
[[nodiscard]] std::string HistoryTime(const DateTime& when);

// The run's outcome as the history keeps it.
[[nodiscard]] const char* HistoryOutcome(bool stopped, bool cancelled);

}  // namespace tavrisk
