#pragma once
// The submission run: checks the profiles, offers to save, counts and confirms the posts,
// then hands the site list's rows to its lanes (RunLanes: one lane posts one site at a time,
// SimultaneousSites lanes that many at once), each row's job running its steps (FTP, HTTP,
// e-mail) on a thread of its own; the run shows what the jobs say in the order of the list,
// counts and books the rows, and at the end writes the list and the report. Every front end
// drives the same run: Start, then Advance whenever the run has news, until it is over.

#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "common/clock.hpp"
#include "common/data_home_lock.hpp"
#include "common/data_paths.hpp"
#include "common/prompter.hpp"
#include "common/settings_store.hpp"
#include "common/user_text.hpp"
#include "engines/site_builder.hpp"
#include "profiles/profile_service.hpp"
#include "reports/report_source.hpp"
#include "reports/report_writer.hpp"
#include "run/run_recorder.hpp"
#include "run/run_view.hpp"
#include "run/site_job.hpp"
#include "sitelist/site_list_service.hpp"
#include "transfer/client_factory.hpp"
#include "transfer/ftp_client.hpp"
#include "transfer/http_client.hpp"
#include "transfer/mail_client.hpp"
#include "transfer/mail_session.hpp"
#include "transfer/pump.hpp"

namespace tavrisk {

class RunLanes;

inline constexpr const char* kCancelQuestion = UserText("Sure you want to cancel all posts?");
inline constexpr const char* kViewReportQuestion =
    UserText("Submission Process Done. View Report?");
inline constexpr const char* kCategoryNotSetMessage = UserText(
    "You have a site set to post against that needs a category set. Please set before posting!");
inline constexpr const char* kNothingToPostMessage =
    UserText("You do not have any sites set to post!");
inline constexpr const char* kNothingToPreviewAfterResetMessage = UserText(
    "You do not have any sites set to post! The last run set every posted site back to \"N\" "
    "(Reset to No Post in Settings): mark the sites to post again on the Sites tab to preview "
    "them.");
inline constexpr const char* kViewPreviewQuestion =
    UserText("Preview done: nothing was sent. View the preview report?");

// Stopped: the run could not keep its record (the site list or the report could not be
// written); it posted no further site, or none at all.
enum class RunOutcome { NotStarted, Completed, Cancelled, Stopped };

// The HTTP proxy of the settings; none for a direct connection.
[[nodiscard]] std::optional<HttpProxy> SettingsProxy(const Settings& settings);

// The POST body of the HTTP step: the escaped data as lines, each ended by CR LF.
[[nodiscard]] std::string HttpPostBody(std::string_view escapedData);

struct RunResult {
  RunOutcome outcome = RunOutcome::NotStarted;
  int successes = 0;
  int failures = 0;
  std::filesystem::path mainReport;  // empty when no main report was written
  std::vector<RowOutcome> rows;      // each row marked to post that the run reached, in list order
  bool preview = false;              // nothing was sent
  // A stopped run: why, as the user was told, and the sites it posted whose booking is not in
  // the site list file (the next run would post them again), in list order.
  std::string stopMessage;
  std::vector<std::string> notBooked;
};

// "The run stopped: the site list could not be written (REASON); N sites were posted but not
// booked: A, B" (what: "the site list" or "the report").
[[nodiscard]] std::string RunStoppedMessage(const std::string& what, const std::string& reason,
                                            const std::vector<std::string>& notBooked);

// "posted  SITE", "failed  SITE: REASON", "skipped  SITE: REASON" (a preview: "would post").
[[nodiscard]] std::string RowResultLine(const RowOutcome& row, bool preview);
// "N posted, M failed, K skipped" (a preview says that nothing was sent).
[[nodiscard]] std::string RunTotalsLine(const std::vector<RowOutcome>& rows, bool preview);
// The result lines of the rows a run did not post, in list order.
[[nodiscard]] std::vector<std::string> NotPostedLines(const RunResult& result);

// What the front end lends the run for its length.
struct RunTools {
  RunView& view;
  RunDialogs& dialogs;
  // Submit and Preview run the pump between looks while they wait for the jobs: Skip and
  // Cancel come in there.
  Pump& pump;
  // The network clients: a set for each row posted.
  ClientFactory& clients;
  // Sites posted at once: 0 for the setting SimultaneousSites, else 1 to 16.
  int simultaneousSites = 0;
  // Called from any thread when the run has news; a caller driving the run (StartSubmit,
  // StartPreview) then calls Advance soon, on its own thread.
  std::function<void()> wake;
  // Decides on an SFTP server's host key not yet known; none: such a key is refused.
  HostKeyTrust* hostKeys = nullptr;
  // Post the rows that failed or were skipped in the application's last run, whatever their
  // marks ("Retry Failed Sites", submit --retry-failed).
  bool retryFailed = false;
};

class SubmissionRun final : public ReportSource {
 public:
  SubmissionRun(const DataPaths& paths, ProfileService& profiles, SiteListService& siteList,
                SiteBuilder& builder, SettingsStore& settings, const ChangeFlags& flags,
                const ScriptInputs& inputs, Prompter& prompter, const Clock& clock);
  ~SubmissionRun() override;
  SubmissionRun(const SubmissionRun&) = delete;
  SubmissionRun& operator=(const SubmissionRun&) = delete;

  // "Save/Submit": the whole run, driven on the caller's thread (StartSubmit, then Advance
  // whenever the run has news, the pump between). Returns when it is over.
  RunResult Submit(const RunTools& tools);
  // "Preview": the same run with the same checks, questions and steps, but nothing is sent,
  // no row is booked, the site list file is not written and the files folder is left as it
  // was. Each step writes what it would send into a report marked as a preview. The
  // network clients of tools are not used.
  RunResult Preview(const RunTools& tools);
  // The same runs, driven by the caller so that its thread never waits on the network: the
  // checks and questions come first; when the run starts, the caller calls Advance whenever
  // tools.wake says so (and at least every RunLanes::kLookInterval) until it returns false.
  // tools must outlive the run. False when the run did not start.
  [[nodiscard]] bool StartSubmit(const RunTools& tools);
  [[nodiscard]] bool StartPreview(const RunTools& tools);
  // Shows and books what the jobs have done and starts the next rows; never waits. At the
  // end of the run it finishes it (the report written and offered) and returns false.
  [[nodiscard]] bool Advance();
  // For a caller going away mid-run: cancels the run, waits for its jobs to end and finishes
  // it without offering the report.
  void FinishNow();
  // The result of the last run, final from the run's end (RunView::RunEnded, before the run
  // asks its last questions), or of one that did not start because its site list or report
  // could not be written (outcome Stopped, nothing posted).
  [[nodiscard]] const RunResult& LastResult() const { return lastResult_; }

  // "Skip": abandon the current site; with sites posted at once, the one named (the oldest
  // in progress when none is named or the named one is not in progress).
  void Skip(const std::string& site = {});
  // "Cancel": asks first; on Yes the run stops after the step in progress. True when the
  // user confirmed.
  bool Cancel();
  // Cancel without asking (Ctrl-C on the command line, a close the user confirmed).
  void CancelNow();
  // The program is ending (SIGTERM, the session closing): Cancel without asking, and the
  // run's end asks nothing either (the report is not offered, a stop is only logged).
  void CancelForEnding();

  // The "to post" figures. With verify, also refuses a row whose category is not set and an
  // empty run, and asks for the verification; false when the run must not start.
  [[nodiscard]] bool CountSitesToPost(bool verify);

  [[nodiscard]] bool Running() const { return display_.running; }
  [[nodiscard]] const RunDisplay& Display() const { return display_; }
  [[nodiscard]] const std::vector<std::string>& RunLogLines() const { return runLog_; }
  [[nodiscard]] const std::vector<std::string>& TransferLogLines() const { return transferLog_; }

  // ReportSource
  [[nodiscard]] std::string ApplicationName() const override;
  [[nodiscard]] std::vector<std::string> RunLog() const override { return runLog_; }

 private:
  friend class RunLanes;

  // Prepared, locked and the report begun; false (and nothing changed) when it does not start.
  [[nodiscard]] bool BeginRun(const RunTools& tools);
  // Before the first site: the site list as it stands and a page of the report are written,
  // so a run that could not book what it posts does not post. False after saying why, with
  // the run unlocked and its empty report folder removed.
  [[nodiscard]] bool CanKeepRecord();
  // A write of the run's record failed: the run posts no further site. what: "the site list"
  // or "the report". The first failure is the one the user is told.
  void StopFor(const char* what, const std::exception& error);
  // The stop message, from the first failure and the bookings not written.
  [[nodiscard]] std::string StopMessage() const;
  [[nodiscard]] std::vector<std::string> NotBookedSites() const;
  // After the last row: the run shows it is idle, then writes its record (the site list, the
  // results at the end of its log, the main report) on a thread of its own; what the record
  // says to the view waits for the caller's thread (RecordWritten).
  void BeginRecord();
  // True once the record is written (waiting at most about wait for it); what it had to say
  // to the view is then said.
  [[nodiscard]] bool RecordWritten(std::chrono::milliseconds wait);
  // The view hears of it now, or after the record is written when that is under way.
  void TellView(std::function<void(RunView&)> tell);
  // The end of every run, once the record is written: the result final and kept
  // (LastResult), the window unlocked and told; then the stop told and the report offered.
  RunResult EndRun();
  // Steps 1-7: nothing is locked or reported yet; false ends the attempt.
  [[nodiscard]] bool Prepare();
  [[nodiscard]] bool CheckApplication();
  // False (after saying which and how to set it again) when a password the run would send is
  // stored but cannot be read.
  [[nodiscard]] bool PasswordsReadable();
  [[nodiscard]] bool OfferToSave();
  // How many sites this run posts at once.
  [[nodiscard]] int SitesAtOnce() const;
  // Why a row marked to post is not posted: whether its engine is in the catalogue, and the
  // error of a site file that is there but could not be read.
  struct RowLookup {
    bool known = false;
    std::string unreadable;
  };
  // The row's site engine when the row is posted, with its settings only: its lists and
  // scripts are read by its job (files), and the Site Builder's selection stays. lookup says
  // why a row marked to post is not posted.
  [[nodiscard]] std::optional<SiteEngine> EngineSettingsToPost(const SiteRow& row,
                                                               RowLookup& lookup,
                                                               std::optional<SiteFiles>& files);
  // The lanes for a run that began, driven from here on by Advance.
  void StartLanes();
  // Submit's and Preview's loop: waits for the lanes' news, runs the pump, advances the run,
  // until it is over.
  void DriveToTheEnd(Pump& pump);
  // After the row's job: counted, booked when its steps went through, its result noted.
  void FinishRow(int index, const SiteJob& job);
  // Puts what a job said where it belongs: the run log, the transfer list, the step page, the
  // Submit tab.
  void ApplyJobEvent(const JobEvent& event);
  void CountRowResult(bool siteOk);
  // The row's result for the results and the run history: submit as it went out, listRow as
  // the list holds it now, booked or not.
  void AddRowOutcome(RowOutcome outcome, SubmitKind submit, const SiteRow& listRow,
                     bool booked = false);
  // With RunTools::retryFailed, the run posts what the last run did not (retry_failed.cpp);
  // false after saying why there is nothing to retry.
  [[nodiscard]] bool ChooseRowsToRetry();
  // A row marked to post that the run does not post, and why. A site file that could not be
  // read makes it a failed row, logged and counted.
  void NoteRowNotPosted(const SiteRow& row, const RowLookup& lookup);
  // The results at the end of the run's log: a line per row, then the totals.
  void LogRowResults();
  // The rows that failed or were skipped, for the main report.
  [[nodiscard]] std::vector<SiteProblem> SiteProblems() const;
  void FinishRun(bool cancelled);
  void LockForRun();
  void UnlockAfterRun();
  void OfferReport();
  // False (after the run was stopped) when the list could not be written.
  bool SaveSiteList(Durability durability = Durability::Durable);
  // A preview leaves no file of its own in the files folder.
  void RemovePreviewFiles();
  void ShowIdle();
  void LampsOff();

  void AddRunLog(const std::string& line);
  void AddTransferLog(const std::string& line);
  void Show();

  const DataPaths& paths_;
  ProfileService& profiles_;
  SiteListService& siteList_;
  SiteBuilder& builder_;
  SettingsStore& settings_;
  const ChangeFlags& flags_;
  const ScriptInputs& inputs_;
  Prompter& prompter_;
  const Clock& clock_;
  ReportWriter report_;

  const RunTools* tools_ = nullptr;  // during a run only
  RunDisplay display_;
  std::vector<std::string> runLog_;
  std::vector<std::string> transferLog_;
  std::atomic<bool> cancelRequested_ = false;
  struct Stop {
    std::string what;    // "the site list", "the report"
    std::string reason;  // the system's reason, or the whole error when there is none
  };
  std::optional<Stop> stop_;        // the run stopped for a write it could not make
  std::string lastWriteError_;      // the last one logged: the same failure is logged once
  std::vector<int> unsavedBooked_;  // rows booked since the site list was last written
  bool mainReportWritten_ = false;
  struct EndLanes {  // the rows' jobs end with them
    void operator()(RunLanes* lanes) const;
  };
  std::unique_ptr<RunLanes, EndLanes> lanes_;  // during a run
  std::thread recordThread_;                   // writing the record at the run's end
  std::atomic<bool> recordWritten_ = false;
  bool ending_ = false;  // the record is begun and the run's end has not come yet
  std::vector<std::function<void(RunView&)>> untold_;  // for the view, once it is written
  // Held from the run's checks to its end: no other process writes the data home meanwhile.
  std::unique_ptr<DataHomeLock> homeLock_;
  bool advancing_ = false;   // Advance is on the stack (a question's own loop)
  bool offerReport_ = true;  // false while FinishNow ends the run
  RunResult lastResult_;
  std::vector<RowOutcome> rowOutcomes_;
  RunRecorder recorder_;  // the run history's record of the run
  MailSetup mailSetup_;   // the sessions' server, sender and formats
  bool preview_ = false;
  std::string retryLine_;  // a retry: what it posts, as the verification says it
  std::vector<std::filesystem::path> filesBefore_;  // the files folder when a preview began
};

}  // namespace tavrisk
