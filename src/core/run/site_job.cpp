/*
 * Runs one row through its FTP, HTTP and e-mail steps and reports each line, page and display
 * change as an event to the output. Run drives the steps and turns whatever they throw into a
 * failure of the row; the Note methods collect what Outcome later sums up. Skip and Cancel may
 * arrive from another thread, so they are left as atomic flags until ActOnRequests carries them
 * out on the clients.
 */
#include "run/site_job.hpp"

#include <chrono>
#include <utility>

#include "common/text_utils.hpp"
#include "common/user_text.hpp"
#include "engines/eng_build.hpp"
#include "reports/report_pages.hpp"

namespace tavrisk {

// The order of the members matters: row_ is copied from row before inputs_ moves it away, and
// site_ reads the name from engine_, not from the moved-from parameter. context, output and cancel
// are held by reference and must outlive the job.
SiteJob::SiteJob(const JobContext& context, JobClients clients, JobOutput& output, SiteRow row,
                 SiteEngine engine, std::filesystem::path workFolder,
                 const std::atomic<bool>& cancel, std::optional<SiteFiles> texts)
    : context_(context),
      clients_(clients),
      output_(output),
      row_(row),
      engine_(std::move(engine)),
      textsToRead_(std::move(texts)),
      inputs_(context.inputs, std::move(row)),
      workFolder_(std::move(workFolder)),
      cancel_(cancel),
      site_(engine_.name) {
  display_.site = site_;
}

// --- what the job says ---

void SiteJob::AddRunLog(const std::string& line) {
  output_.Emit({JobEvent::Kind::RunLog, line, {}, nullptr});
}

void SiteJob::AddTransferLog(const std::string& line) {
  transferLog_.push_back(line);
  output_.Emit({JobEvent::Kind::TransferLog, line, {}, nullptr});
}

void SiteJob::ClearTransferLog() {
  transferLog_.clear();
  output_.Emit({JobEvent::Kind::TransferCleared, {}, {}, nullptr});
}

void SiteJob::AddLogLine(const std::string& line) {
  const Clock& clock = context_.clock;
  page_.push_back(LogParagraph(clock.LongTime(clock.Now()), line));
}

// The transfer list gets the line as it is; the step page is HTML, so there it is escaped.
void SiteJob::PreviewLine(const std::string& line, bool alsoOnPage) {
  AddTransferLog(line);
  if (alsoOnPage) AddLogLine(EscapeHtml(line));
}

void SiteJob::BeginPage(const char* kind) {
  page_ = context_.report ? context_.report->StepPageHead(site_, kind) : std::vector<std::string>{};
}

// The page is written here, on the job's thread: the run hears whether it was, before it hears
// of the row's end.
void SiteJob::SavePage(const char* kind) {
  JobEvent saved{JobEvent::Kind::PageSave, {}, {}, nullptr};
  // Taking the reply body out of xfer_ keeps it from turning up again on a later step's page.
  const std::string reply = std::exchange(xfer_, {});
  if (context_.report) {
    try {
      saved.text = context_.report->WriteStepPage(kind, site_, std::move(page_), reply);
    } catch (const std::exception&) {
      // The exception travels inside the event instead of leaving the step, so a page that cannot
      // be written does not by itself change siteOk_.
      saved.failure = std::current_exception();
      pageFailed_ = true;
    }
  }
  // page_ may have been moved from; clearing it gives it a known state again.
  page_.clear();
  output_.Emit(std::move(saved));
}

void SiteJob::Show() {
  output_.Emit({JobEvent::Kind::Progress, {}, display_, nullptr});
}

void SiteJob::ShowIdle() {
  display_.httpStatus = display_.ftpStatus = display_.mailStatus = UserText("Idle");
  Show();
}

// The lamp is named by a pointer to member. Starting HTTP after FTP leaves the FTP lamp On and the
// HTTP lamp Blinking; lamps that are Off stay Off.
void SiteJob::StartLamp(LampState SiteProgress::*lamp) {
  for (LampState SiteProgress::*other :
       {&SiteProgress::ftpLamp, &SiteProgress::httpLamp, &SiteProgress::mailLamp})
    if (display_.*other == LampState::Blinking) display_.*other = LampState::On;
  display_.*lamp = LampState::Blinking;
  Show();
}

// --- the row ---

void SiteJob::Run() {
  // The steady clock keeps the duration right when the system time is changed during the row.
  const auto began = std::chrono::steady_clock::now();
  const bool ran = RunSteps();
  durationMs_ = std::chrono::duration_cast<std::chrono::milliseconds>(
                    std::chrono::steady_clock::now() - began)
                    .count();
  // False means Cancel ended the row, which then gets no closing line.
  if (!ran) {
    stoppedByCancel_ = true;
    return;
  }
  // An abandoned site with a reason gets that reason; the other early stops share the SKIPPED
  // line.
  if (abandoned_ && !abandonReason_.empty())
    AddRunLog(row_.Site + " -> FTP error: " + abandonReason_);
  else if (StopRequested())
    AddRunLog("SKIPPED -> " + row_.Site + " - ");
}

bool SiteJob::RunSteps() {
  try {
    // Reading the texts inside the try makes an unreadable file a failure of this row. No step is
    // in progress yet, so it is noted under "run".
    if (textsToRead_) ReadSiteTexts(*std::exchange(textsToRead_, std::nullopt), engine_);
    if (engine_.USE_FTP_UPLOAD) FtpStep();
    if (cancel_) return false;
    HttpStep();
    if (cancel_) return false;
    // Cancel is not checked after the last step: a row that got this far has run to its end.
    EmailStep();
  } catch (const std::exception& error) {
    // A step that threw may have left these set, and a later Skip or Cancel would then reach for a
    // transfer that is over.
    ftpActive_ = false;
    httpActive_ = false;
    siteOk_ = false;
    const std::string step = display_.step ? display_.step : "";
    AddRunLog(site_ + " -> " + (step.empty() ? "" : step + " ") + "error: " + error.what());
    // This must come before NoteStepRun, which takes its detail from the stepError_ set here and
    // then clears it.
    NoteStepFailure(step.empty() ? "run" : display_.step, {}, error.what());
    if (display_.step) NoteStepRun(display_.step, false, {});
    if (cancel_) return false;
  }
  return true;
}

void SiteJob::Abandon(std::string reason) {
  abandoned_ = true;
  abandonReason_ = std::move(reason);
}

void SiteJob::SayStepNotRun(const char* step, bool isNew, const char* missing) {
  // The row still counts as posted, as it always has; the user is told why.
  AddRunLog(std::string(step) + " step skipped for " + site_ + ": the site engine has no " +
            (isNew ? "new-submission " : "update ") + missing);
}

// A failed step with no noted error gets the detail "failed". Clearing stepError_ afterwards keeps
// the next step from inheriting this one's error.
void SiteJob::NoteStepRun(const char* step, bool ok, const std::string& reached) {
  steps_.push_back({step, ok, ok ? reached : stepError_.empty() ? "failed" : stepError_});
  // The FTP step counts each file as its transfer ends; a post is one transfer.
  if (std::string_view(step) != "FTP") bytesSent_ += display_.bytes;
  stepError_.clear();
}

// stepError_ holds the latest error, rowFailure_ the first. Step FTP, host "h" and error "timeout"
// give the reason "FTP h: timeout"; without a host it is "FTP: timeout".
void SiteJob::NoteStepFailure(const char* step, const std::string& host, const std::string& error) {
  stepError_ = error.empty() ? "failed" : error;
  if (!rowFailure_.step.empty()) return;  // the first failure is the row's reason
  rowFailure_.step = step;
  rowFailure_.reason = std::string(step) + (host.empty() ? "" : " " + host) + ": " +
                       (error.empty() ? "failed" : error);
}

const char* RowResultName(RowResult result) {
  switch (result) {
    case RowResult::Posted:
      return UserText("posted");
    case RowResult::Failed:
      return UserText("failed");
    case RowResult::Skipped:
      return UserText("skipped");
  }
  return "failed";
}

// The order of the checks decides: posted first, then skipped, then failed. A row with siteOk_
// still true that was neither booked, skipped nor cancelled ends as failed, for example with
// "HTTP: failed" if no failure was noted.
RowOutcome SiteJob::Outcome(bool booked) const {
  RowOutcome outcome{site_, RowResult::Posted, {}, {}, steps_, bytesSent_, durationMs_};
  // A row whose steps all went through is posted (booked, unless this is a preview), also
  // when Skip came after its last step.
  if (siteOk_ && booked) return outcome;
  const std::string step = display_.step ? display_.step : "";
  // The user's Skip or Cancel ends the step in progress with an error of its own: the row
  // was skipped, it did not fail.
  if (userSkipped_ || (cancel_ && !booked)) {
    outcome.result = RowResult::Skipped;
    outcome.step = step;
    const std::string by = userSkipped_ ? "skipped by the user" : "the run was cancelled";
    outcome.reason = step.empty() ? by : step + ": " + by;
    return outcome;
  }
  // Neither posted nor skipped: the row failed, for the reason its first failure gave.
  outcome.result = RowResult::Failed;
  outcome.needsPerson = needsPerson_;
  if (!rowFailure_.step.empty()) {
    outcome.step = rowFailure_.step;
    outcome.reason = rowFailure_.reason;
  } else {
    outcome.step = step;
    outcome.reason = (step.empty() ? std::string() : step + ": ") + "failed";
  }
  return outcome;
}

// A script error and an exception both give nothing, while a script that expands to an empty text
// gives that empty text. ExpandOrTyped therefore falls back to the typed text only on failure.
std::optional<std::string> SiteJob::ExpandLive(const std::string& text) const {
  try {
    if (ScriptExpansion e = TEngBuild::ExpandScript(text, ExpandMode::Live, inputs_, engine_);
        !e.scriptError)
      return std::move(e.text);
  } catch (const std::exception&) {
  }
  return std::nullopt;
}

std::string SiteJob::ExpandOrTyped(const std::string& typed) const {
  return ExpandLive(typed).value_or(typed);
}

// --- Skip and Cancel ---

void SiteJob::RequestSkip(bool actNow) {
  // userSkipped_ is set before skipPending_, so a thread that finds the request pending also sees
  // the row as skipped.
  userSkipped_ = true;
  skipPending_ = true;
  if (actNow) ActOnRequests();
}

void SiteJob::RequestCancel(bool actNow) {
  cancelPending_ = true;
  if (actNow) ActOnRequests();
}

void SiteJob::ActOnRequests() {
  // The exchange takes a request once, so repeated pumps do not abort again for the same one.
  if (skipPending_.exchange(false)) {
    if (ftpActive_) clients_.ftp.Abort();
    if (httpActive_) clients_.http.Cancel();
    if (mailSession_) mailSession_->Cancel();
  }
  // Unlike Skip, Cancel leaves a mail being sent alone.
  if (cancelPending_.exchange(false)) {
    if (httpActive_) clients_.http.Cancel();
    if (ftpActive_) {
      // Set before the abort, so that the FTP step already finds the reason for its stop when the
      // aborted transfer returns.
      cancelStoppedFtp_ = true;
      clients_.ftp.Abort();
    }
  }
}

}  // namespace tavrisk
