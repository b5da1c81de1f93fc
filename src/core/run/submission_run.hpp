#pragma once
// The submission run: checks the profiles, offers to save, counts and confirms the posts,
// then walks the site list row by row — load the row's site, run its steps (FTP, HTTP,
// e-mail), book the row — and writes the report. Skip and Cancel come in from the pump while
// a step waits on the network; they only set flags and cancel the active client.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "common/clock.hpp"
#include "common/data_paths.hpp"
#include "common/prompter.hpp"
#include "common/settings_store.hpp"
#include "engines/site_builder.hpp"
#include "profiles/profile_service.hpp"
#include "reports/report_source.hpp"
#include "reports/report_writer.hpp"
#include "run/run_view.hpp"
#include "sitelist/site_list_service.hpp"
#include "transfer/ftp_client.hpp"
#include "transfer/http_client.hpp"
#include "transfer/mail_client.hpp"
#include "transfer/mail_session.hpp"
#include "transfer/pump.hpp"

namespace tavrisk {

inline constexpr const char* kCancelQuestion = "Sure you want to cancel all posts?";
inline constexpr const char* kViewReportQuestion = "Submission Process Done. View Report?";
inline constexpr const char* kCategoryNotSetMessage =
    "You have a site set to post against that needs a category set. Please set before posting!";
inline constexpr const char* kNothingToPostMessage = "You do not have any sites set to post!";
inline constexpr const char* kNothingToPreviewAfterResetMessage =
    "You do not have any sites set to post! The last run set every posted site back to \"N\" "
    "(Reset to No Post in Settings): mark the sites to post again on the Sites tab to preview "
    "them.";
inline constexpr const char* kViewPreviewQuestion =
    "Preview done: nothing was sent. View the preview report?";

enum class RunOutcome { NotStarted, Completed, Cancelled };

// The HTTP proxy of the settings; none for a direct connection.
[[nodiscard]] std::optional<HttpProxy> SettingsProxy(const Settings& settings);

// The POST body of the HTTP step: the escaped data as lines, each ended by CR LF.
[[nodiscard]] std::string HttpPostBody(std::string_view escapedData);

// How one row marked to post came out of the run.
enum class RowResult { Posted, Failed, Skipped };

struct RowOutcome {
  std::string site;
  RowResult result = RowResult::Posted;
  std::string step;    // the step that failed or was skipped ("FTP", "HTTP", "EMAIL"), or empty
  std::string reason;  // for a failed or skipped row: the step, the host and the error
};

struct RunResult {
  RunOutcome outcome = RunOutcome::NotStarted;
  int successes = 0;
  int failures = 0;
  std::filesystem::path mainReport;  // empty when no report was begun
  std::vector<RowOutcome> rows;      // each row marked to post that the run reached, in list order
};

// "posted  SITE", "failed  SITE: REASON", "skipped  SITE: REASON" (a preview: "would post").
[[nodiscard]] std::string RowResultLine(const RowOutcome& row, bool preview);
// "N posted, M failed, K skipped" (a preview says that nothing was sent).
[[nodiscard]] std::string RunTotalsLine(const std::vector<RowOutcome>& rows, bool preview);

// What the front end lends the run for its length.
struct RunTools {
  HttpClient& http;
  FtpClient& ftp;
  MailClient& mail;
  RunView& view;
  RunDialogs& dialogs;
  Pump& pump;
};

class SubmissionRun final : public ReportSource {
 public:
  SubmissionRun(const DataPaths& paths, ProfileService& profiles, SiteListService& siteList,
                SiteBuilder& builder, SettingsStore& settings, const ChangeFlags& flags,
                const ScriptInputs& inputs, Prompter& prompter, const Clock& clock);
  SubmissionRun(const SubmissionRun&) = delete;
  SubmissionRun& operator=(const SubmissionRun&) = delete;

  // "Save/Submit": the whole run. Returns when it is over.
  RunResult Submit(const RunTools& tools);
  // "Preview": the same run with the same checks, questions and steps, but nothing is sent,
  // no row is booked, the site list file is not written and the files folder is left as it
  // was. Each step writes what it would send into a report marked as a preview. The
  // network clients of tools are not used.
  RunResult Preview(const RunTools& tools);
  // "Skip": abandon the current site.
  void Skip();
  // "Cancel": asks first; on Yes the run stops after the step in progress. True when the
  // user confirmed.
  bool Cancel();
  // Cancel without asking (Ctrl-C on the command line, a close the user confirmed).
  void CancelNow();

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
  [[nodiscard]] std::vector<std::string> HttpReply() const override { return xfer_; }

 private:
  class HttpEventsOfStep;
  class FtpSessionEvents;
  class MailStepView;

  // Steps 1-7: nothing is locked or reported yet; false ends the attempt.
  [[nodiscard]] bool Prepare();
  [[nodiscard]] bool CheckApplication();
  // False (after saying which and how to set it again) when a password the run would send is
  // stored but cannot be read.
  [[nodiscard]] bool PasswordsReadable();
  [[nodiscard]] bool OfferToSave();
  void PostRow(int index);
  // The row's steps, FTP, HTTP and e-mail; false when a Cancel stops the run after one.
  [[nodiscard]] bool RunSteps(const std::string& site, const SiteRow& row);
  void FtpStep(const std::string& site);
  [[nodiscard]] bool FtpUploadAttempt();
  [[nodiscard]] bool SendOneFile(const std::filesystem::path& local, const std::string& remote,
                                 FtpTransferMode mode);
  [[nodiscard]] bool BuildAddedTextFile();
  // "Uploaded FILE to SITE"; a preview says what it would upload.
  [[nodiscard]] std::string UploadedLine(const std::string& file, const std::string& site) const;
  // A script of the engine expanded live; nothing when the expansion fails.
  [[nodiscard]] std::optional<std::string> ExpandLive(const std::string& text) const;
  // The same, the typed text when the expansion fails.
  [[nodiscard]] std::string ExpandOrTyped(const std::string& typed) const;
  void HttpStep(const std::string& site, const SiteRow& row);
  void EmailStep(const std::string& site, const SiteRow& row);
  // One mail of the e-mail step: the site's, or the copy to the company's contact.
  [[nodiscard]] bool SendSubmissionMail(bool isNew, const SiteRow& row, bool copy);
  // Fills the session from the engine; false when the step ends here (logged).
  [[nodiscard]] bool ComposeSubmissionMail(MailSession& session, bool isNew, const SiteRow& row,
                                           bool copy);
  [[nodiscard]] bool HttpSubmit(bool isNew);
  void SavePage(const char* kind, const std::string& site);
  void CountRowResult();
  // A step the engine asks for but cannot run for this row (no URL or address for its kind
  // of submission): one line in the log.
  void SayStepNotRun(const char* step, const std::string& site, bool isNew, const char* missing);
  // The first failure of the row: its step, the host it talked to and the error.
  void NoteStepFailure(const char* step, const std::string& host, const std::string& error);
  // The row's line of the results, after its steps (booked says whether it was booked).
  [[nodiscard]] RowOutcome OutcomeOfRow(const std::string& site, bool booked) const;
  // A row marked to post that the run does not post, and why (known: its engine was found).
  void NoteRowNotPosted(const SiteRow& row, bool known);
  // The results at the end of the run's log: a line per row, then the totals.
  void LogRowResults();
  // The rows that failed or were skipped, for the main report.
  [[nodiscard]] std::vector<SiteProblem> SiteProblems() const;
  void FinishRun(bool cancelled);
  void LockForRun();
  void UnlockAfterRun();
  void OfferReport();
  void SaveSiteList(Durability durability = Durability::Durable);
  // A preview leaves no file of its own in the files folder.
  void RemovePreviewFiles();
  void ShowIdle();
  void LampsOff();
  // Turns the lamp of the step on and blinking; the others that are on stop blinking.
  void StartLamp(LampState RunDisplay::*lamp);

  void AddRunLog(const std::string& line);
  void AddTransferLog(const std::string& line);
  void AddLogLine(const std::string& line);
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

  const RunTools* tools_ = nullptr;  // during Submit only
  RunDisplay display_;
  std::vector<std::string> runLog_;
  std::vector<std::string> transferLog_;
  std::vector<std::string> xfer_;  // the lines of the last HTTP reply
  bool cancelRequested_ = false;
  bool skipRequested_ = false;
  bool userSkipped_ = false;                  // the user's Skip for the row in progress
  const char* currentStep_ = nullptr;         // the step in progress: "FTP", "HTTP", "EMAIL"
  RowOutcome rowFailure_;                     // the first failure of the row in progress
  SiteEngine rowEngine_;                      // the engine of the row in progress
  std::optional<RowScriptInputs> rowInputs_;  // the profiles with the row in progress
  std::vector<RowOutcome> rowOutcomes_;
  std::string skipReason_;
  bool siteOk_ = false;
  bool httpActive_ = false;             // an HTTP request is under way: Skip and Cancel reach it
  bool ftpActive_ = false;              // an FTP session exists: Skip and Cancel abort it
  MailSession* mailSession_ = nullptr;  // the mail being sent: Skip cancels it
  MailSetup mailSetup_;                 // the sessions' server, sender and formats
  // The FTP attempt's state, shared by the step and its session.
  bool uploadFailed_ = false;
  std::string lastFtpError_;
  std::uintmax_t expectedUploadSize_ = 0;
  std::uintmax_t remoteFileSize_ = 0;
  std::string remoteFile_;
  std::string addedTextFileName_;
  bool preview_ = false;
  std::vector<std::filesystem::path> filesBefore_;  // the files folder when a preview began
};

}  // namespace tavrisk
