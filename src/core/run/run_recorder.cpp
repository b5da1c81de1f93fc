/*
 * Feeds the rows of a submission run into the run history and ties each booking to a write of the
 * site list. Begin opens the history, Row stores or queues a row, ListWriting and ListWritten
 * bracket a write of the list, and End settles what is left and closes the run. They share
 * history_, which is empty whenever nothing is to be recorded.
 */
#include "run/run_recorder.hpp"

#include <unistd.h>

#include <algorithm>

#include "sitelist/site_list_file.hpp"

namespace tavrisk {

std::string HistoryTime(const DateTime& when) {
  return FormatDateTime("yyyy-MM-dd HH:mm:ss", when);
}

// When both flags are set, stopped wins.
const char* HistoryOutcome(bool stopped, bool cancelled) {
  return stopped ? "stopped" : cancelled ? "cancelled" : "completed";
}

RunRecorder::RunRecorder(std::filesystem::path file, const Clock& clock,
                         std::function<void(const std::string&)> log)
    : file_(std::move(file)), clock_(clock), log_(std::move(log)) {}

RunRecorder::~RunRecorder() = default;

// With history_ empty, Row, ListWriting, ListWritten and End return at their first check, so the
// message is not repeated before the next Begin.
void RunRecorder::Fail(const std::exception& error) {
  history_.reset();
  waiting_.clear();
  log_(std::string(error.what()) + " - this run is not kept in the run history");
}

void RunRecorder::Begin(HistoryRun run) {
  history_.reset();
  waiting_.clear();
  bookingsOpen_ = false;
  confirmPending_ = false;
  position_ = 0;
  preview_ = run.preview;
  run.started = HistoryTime(clock_.Now());
  run.pid = ::getpid();
  try {
    history_ = std::make_unique<RunHistory>(file_, RunHistory::Access::Write);
    run_ = history_->BeginRun(run);
  } catch (const std::exception& error) {
    Fail(error);
  }
}

void RunRecorder::Row(const RowOutcome& outcome, SubmitKind submit, const SiteRow& listRow,
                      bool booked) {
  if (!history_) return;
  HistoryRow row;
  row.position = ++position_;
  row.site = outcome.site;
  row.submit = SubmitText(submit);
  row.result = RowResultName(outcome.result);
  row.step = outcome.step;
  row.reason = outcome.reason;
  row.booked = booked;
  row.listLine = SiteListLine(listRow);
  row.bytes = outcome.bytes;
  row.durationMs = outcome.durationMs;
  row.recorded = HistoryTime(clock_.Now());
  for (const StepOutcome& step : outcome.steps)
    row.steps.push_back({step.step, step.ok, step.detail, step.verdict});
  waiting_.push_back(std::move(row));
  // Rows keep the list's order: one after a booked row that waits, waits too.
  const bool anyWaits = std::any_of(waiting_.begin(), waiting_.end(),
                                    [](const HistoryRow& waiting) { return waiting.booked; });
  // With A not booked, B booked and C failed, A is kept at once, B waits, and C queues behind it
  // until ListWriting hands over both. A preview leaves nothing waiting.
  if (!anyWaits || preview_) Keep(std::exchange(waiting_, {}));
}

void RunRecorder::ListWriting() {
  if (!history_ || waiting_.empty()) return;
  Keep(std::exchange(waiting_, {}), true);
  // Keep may just have failed and dropped history_; then there is no booking left to confirm.
  bookingsOpen_ = history_ != nullptr;
}

void RunRecorder::ListWritten() {
  if (!history_ || !bookingsOpen_) return;
  bookingsOpen_ = false;
  confirmPending_ = true;
}

void RunRecorder::End(const std::string& outcome) {
  if (!history_) return;
  // The list could not be written at the end: those bookings are not in it.
  for (HistoryRow& row : waiting_) row.booked = false;
  Keep(std::exchange(waiting_, {}));  // and the bookings the last write of the list holds
  try {
    // Still open here means that no ListWritten followed the last ListWriting. history_ is tested
    // again because Keep above can have dropped it.
    if (history_ && bookingsOpen_) history_->ConfirmBookings(run_, false);
    bookingsOpen_ = false;
    if (history_) history_->EndRun(run_, outcome, HistoryTime(clock_.Now()));
  } catch (const std::exception& error) {
    Fail(error);
  }
  history_.reset();
}

void RunRecorder::Keep(std::vector<HistoryRow> rows, bool beingBooked) {
  try {
    // Callers must have checked history_. The exchange hands a pending confirmation over once,
    // even with no rows.
    history_->AddRows(run_, rows, beingBooked, std::exchange(confirmPending_, false));
  } catch (const std::exception& error) {
    Fail(error);
  }
}

}  // namespace tavrisk
