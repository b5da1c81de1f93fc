#pragma once
// One posted row of a submission run: the row, its site engine and script inputs, the state of
// its FTP attempts and what it has to say — run-log and transfer lines, report pages, its
// progress — handed to an output in the order it happens. The run decides when those reach the
// window: at once for the row in front, later for a row posted alongside it.

#include <atomic>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "common/clock.hpp"
#include "common/data_paths.hpp"
#include "common/prompter.hpp"
#include "common/settings.hpp"
#include "common/site_accounts.hpp"
#include "common/user_text.hpp"
#include "engines/eng_build.hpp"
#include "engines/script_inputs.hpp"
#include "engines/site_engine.hpp"
#include "engines/site_row.hpp"
#include "reports/report_writer.hpp"
#include "run/prepared_archives.hpp"
#include "run/run_view.hpp"
#include "transfer/ftp_client.hpp"
#include "transfer/http_client.hpp"
#include "transfer/http_cookies.hpp"
#include "transfer/mail_client.hpp"
#include "transfer/mail_session.hpp"
#include "transfer/mail_setup.hpp"
#include "transfer/multipart_form.hpp"
#include "transfer/pump.hpp"

namespace tavrisk {

// How one row marked to post came out of the run.
enum class RowResult { Posted, Failed, Skipped };

// "posted", "failed", "skipped": as the results for scripts and the run history name them.
[[nodiscard]] const char* RowResultName(RowResult result);

// A step a row ran, and how it went.
struct StepOutcome {
  std::string step;  // "FTP", "HTTP", "EMAIL"
  bool ok = false;
  // Went through: the FTP server, "HTTP " and the reply's status, the mail's recipient;
  // else the error.
  std::string detail;
  // The HTTP step's verdict: "accepted" (the site took it), "refused" (its reply said no:
  // the status or a text), "no reply" (nothing came back), "preview" (nothing was sent);
  // empty for the other steps.
  std::string verdict = {};

  friend bool operator==(const StepOutcome&, const StepOutcome&) = default;
};

struct RowOutcome {
  std::string site;
  RowResult result = RowResult::Posted;
  std::string step;    // the step that failed or was skipped ("FTP", "HTTP", "EMAIL"), or empty
  std::string reason;  // for a failed or skipped row: the step, the host and the error
  std::vector<StepOutcome> steps = {};  // each step the row ran, in order
  std::uint64_t bytes = 0;              // sent by its uploads and posts
  std::int64_t durationMs = 0;          // from its first step to its end
  // It failed because a person had to read a picture and nobody could be asked.
  bool needsPerson = false;
};

// What a row's job shows of itself: the Submit tab's status texts and lamps.
struct SiteProgress {
  std::string site;
  std::string httpStatus = UserText("Idle");
  std::string ftpStatus = UserText("Idle");
  std::string mailStatus = UserText("Idle");
  std::string httpBytes;
  LampState ftpLamp = LampState::Off;
  LampState httpLamp = LampState::Off;
  LampState mailLamp = LampState::Off;
  int mailProgress = 0;
  const char* step = nullptr;  // the step in progress: "FTP", "HTTP", "EMAIL"
  std::uint64_t bytes = 0;     // of the transfer in progress

  friend bool operator==(const SiteProgress&, const SiteProgress&) = default;
};

// One thing a job has to say, in the order it said it.
struct JobEvent {
  enum class Kind {
    RunLog,           // text: a line of the run log
    TransferLog,      // text: a line of the transfer list
    TransferCleared,  // the transfer list starts afresh (the FTP step)
    // The step page was written by the job: text: its entry in the main report; failure: why
    // it could not be written (then no entry).
    PageSave,
    Progress,  // progress: the job's display
  };
  Kind kind = Kind::RunLog;
  std::string text;
  SiteProgress progress;
  std::exception_ptr failure = nullptr;
};

class JobOutput {
 public:
  virtual ~JobOutput() = default;
  virtual void Emit(JobEvent event) = 0;
};

// What every job of a run reads and nobody changes while the run goes.
struct JobContext {
  const Settings& settings;
  const AppInfo& app;
  const CompanyInfo& company;
  const ScriptInputs& inputs;
  const MailSetup& mailSetup;
  const Clock& clock;
  // Where the previews' transfer list and the Simtel messages point.
  bool preview = false;
  // The archives built once for every row that sends them as they are.
  PreparedArchives* archives = nullptr;
  // Where the jobs write their step pages (the run's report, begun).
  const ReportWriter* report = nullptr;
  // The SFTP servers' known host keys (the data home's known_hosts) and who decides on a key
  // not known yet (none: refused).
  std::filesystem::path knownHosts = {};
  HostKeyTrust* hostKeys = nullptr;
  // The publisher's accounts at the sites (HTTP_LOGIN_URL), read when the run starts.
  SiteLogins logins = {};
  // Who reads a form's picture (HTTP_CAPTCHA_IMAGE); its copy is kept in the report's folder.
  Prompter* people = nullptr;
};

// The clients a job uses, and what they call while they wait.
struct JobClients {
  HttpClient& http;
  FtpClient& ftp;
  MailClient& mail;
  Pump& pump;
};

class SiteJob {
 public:
  // workFolder holds the job's work files (the added text file, the script attachment, the
  // archive); it must exist. cancel is the run's Cancel.
  // With texts, the engine holds the site's settings only: Run reads its category lists and
  // scripts from those files first, on the job's thread.
  SiteJob(const JobContext& context, JobClients clients, JobOutput& output, SiteRow row,
          SiteEngine engine, std::filesystem::path workFolder, const std::atomic<bool>& cancel,
          std::optional<SiteFiles> texts = std::nullopt);
  SiteJob(const SiteJob&) = delete;
  SiteJob& operator=(const SiteJob&) = delete;

  // The row's steps, FTP, HTTP and e-mail, then the row's closing line when a step gave up
  // on the site. Whatever a step or a peer throws fails the site with its reason.
  void Run();

  // The user's Skip, and the run's Cancel. On the job's own thread (or with actNow) they take
  // effect at once; from another thread they take effect at the job's next pump.
  void RequestSkip(bool actNow);
  void RequestCancel(bool actNow);
  // From the job's pump: carries out a Skip or Cancel that came in from another thread.
  void ActOnRequests();

  // What a preview client would send: a transfer-list line, also on the step page.
  void PreviewLine(const std::string& line, bool alsoOnPage);

  [[nodiscard]] bool SiteOk() const { return siteOk_; }
  // A Cancel stopped the row after one of its steps: counted, never booked.
  [[nodiscard]] bool StoppedByCancel() const { return stoppedByCancel_; }
  // A step page of the row could not be written: the run posts no further site.
  [[nodiscard]] bool PageFailed() const { return pageFailed_; }
  // The row's line of the results, after its steps (booked says whether it was booked).
  [[nodiscard]] RowOutcome Outcome(bool booked) const;
  [[nodiscard]] const SiteRow& Row() const { return row_; }
  [[nodiscard]] const SiteEngine& Engine() const { return engine_; }
  [[nodiscard]] const SiteProgress& Progress() const { return display_; }

 private:
  class HttpEventsOfStep;
  class FtpSessionEvents;
  class MailStepView;

  [[nodiscard]] bool RunSteps();
  // Something stopped the site's remaining steps: the user's Skip, a reply that abandons the
  // site, a Simtel refusal, or Cancel while the FTP step was running.
  [[nodiscard]] bool StopRequested() const {
    return userSkipped_ || abandoned_ || simtelRefused_ || cancelStoppedFtp_;
  }
  void Abandon(std::string reason);

  void FtpStep();
  [[nodiscard]] bool FtpUploadAttempt();
  [[nodiscard]] bool SendOneFile(const std::filesystem::path& local, const std::string& remote,
                                 FtpTransferMode mode);
  // False when no file is added: the script could not be expanded, or (with problem saying
  // why) the file it asks for could not be made: its name cannot be used, or it could not be
  // written.
  [[nodiscard]] bool BuildAddedTextFile(std::string& problem);
  // The archive an FTP attempt sends, taken from the run's prepared archives (a copy of its
  // own in the work folder when the text file goes into it). False after the reason was noted.
  bool SharedArchive(const std::string& zipName, const std::filesystem::path& archive,
                     bool readyZip, bool textInZip, std::filesystem::path& zip, bool& ownCopy);
  // "Zipping File: FOLDER/NAME" (or "Prepairing Zip File:" for a ready zip).
  void LogPreparing(bool readyZip, const std::filesystem::path& folder, const std::string& zipName);
  // "Uploaded FILE to SITE"; a preview says what it would upload.
  [[nodiscard]] std::string UploadedLine(const std::string& file) const;
  // A script of the engine expanded live; nothing when the expansion fails.
  [[nodiscard]] std::optional<std::string> ExpandLive(const std::string& text) const;
  // The same, the typed text when the expansion fails.
  [[nodiscard]] std::string ExpandOrTyped(const std::string& typed) const;
  void HttpStep();
  [[nodiscard]] bool HttpSubmit(bool isNew);
  // The redirects after a post, followed to the same site (at most five): each hop is a line of
  // the step page; the last reply is the site's. A redirect that is not followed sets refusal.
  [[nodiscard]] HttpReply FollowRedirects(HttpRequest& request, HttpReply reply,
                                          HttpEventsOfStep& events, std::string& refusal);
  // The site's form page (HTTP_FORM_URL) fetched in the site's session before the post: its
  // cookies kept, its form's hidden fields made %FORM:name%. False after the step's failure
  // lines when the page could not be had.
  // The fields of a multipart post: each script line "name=value", a value "@SCREENSHOT",
  // "@ICON", "@GIF", "@APPLICATION", "@OTHER" or "@PAD" sending that file of the application;
  // each is a line of the step page. Empty with the reason in problem when a file is missing.
  [[nodiscard]] std::vector<FormPart> FormParts(const std::string& expanded, std::string& problem);
  // "ERROR:  [reason]" and "Posting Error - (SITE)" in the run log and on the step page, the
  // step noted as failed for the reason.
  void SayPostFailed(const std::string& host, const std::string& reason);
  // The request of the settings (time-outs, HTTPS, CA file, proxy) a step's requests start from.
  [[nodiscard]] HttpRequest BaseRequest() const;
  [[nodiscard]] bool FetchFormPage(const HttpRequest& like, const std::string& postUrl,
                                   const std::string& host);
  // The form page's picture (HTTP_CAPTCHA_IMAGE) fetched in the session and read by a person:
  // its text becomes %CAPTCHA%. False after the step's lines when there is no such picture, it
  // cannot be had, nobody can read it, or the person chose Skip.
  [[nodiscard]] bool ReadCaptcha(const HttpRequest& like, const std::string& page,
                                 const std::string& pageUrl, const std::string& host);
  // A page of the site fetched in its session (what: "form page", "log-in page"); nothing,
  // after the step's failure lines, when it could not be had or answered 400 or above.
  // contentType, when given, gets the reply's Content-Type.
  [[nodiscard]] std::optional<HttpReply> FetchPage(const HttpRequest& like, const std::string& url,
                                                   const std::string& host, const char* what,
                                                   std::string* contentType = nullptr);
  // The log-in at the site (HTTP_LOGIN_URL) with the publisher's account, before the form
  // page: its page fetched, the log-in script posted to its form, the redirect followed. False
  // after the step's failure lines when there is no account or the site did not take it.
  [[nodiscard]] bool LogIn(const HttpRequest& like, const std::string& host);
  // What the step page shows of a request's data: the password as "********".
  [[nodiscard]] std::string ShownData(const std::string& script, const std::string& escaped);
  HttpCookies cookies_;  // the site's session during its HTTP step
  // Why the site's reply says it did not take the submission; empty when it took it. A check
  // text that cannot be expanded is a refusal of its own.
  [[nodiscard]] std::string SiteRefusal(const HttpReply& reply) const;
  void EmailStep();
  // One mail of the e-mail step: the site's, or the copy to the company's contact.
  [[nodiscard]] bool SendSubmissionMail(bool isNew, bool copy);
  // Fills the session from the engine; false when the step ends here (logged).
  [[nodiscard]] bool ComposeSubmissionMail(MailSession& session, bool isNew, bool copy);
  // A step the engine asks for but cannot run for this row (no URL or address for its kind
  // of submission): one line in the log.
  void SayStepNotRun(const char* step, bool isNew, const char* missing);
  // The first failure of the row: its step, the host it talked to and the error.
  void NoteStepFailure(const char* step, const std::string& host, const std::string& error);
  // A step ran to its end: ok, with what it reached (else the step's last error).
  void NoteStepRun(const char* step, bool ok, const std::string& reached);

  void AddRunLog(const std::string& line);
  void AddTransferLog(const std::string& line);
  void ClearTransferLog();
  void AddLogLine(const std::string& line);
  void BeginPage(const char* kind);
  void SavePage(const char* kind);
  void Show();
  void ShowIdle();
  // Turns the lamp of the step on and blinking; the others that are on stop blinking.
  void StartLamp(LampState SiteProgress::*lamp);

  const JobContext& context_;
  JobClients clients_;
  JobOutput& output_;
  const SiteRow row_;
  SiteEngine engine_;                     // the steps only read it ...
  std::optional<SiteFiles> textsToRead_;  // ... once Run has read its lists and scripts
  RowScriptInputs inputs_;  // the row's, with the hidden fields of the site's form page
  const std::filesystem::path workFolder_;
  const std::atomic<bool>& cancel_;
  const std::string site_;

  SiteProgress display_;
  std::vector<std::string> transferLog_;  // since the FTP step began: copied into its page
  std::string xfer_;                      // the HTTP reply body
  std::vector<std::string> page_;         // the step page being built
  bool pageFailed_ = false;
  int httpStatus_ = 0;       // the HTTP reply's status
  std::string httpVerdict_;  // as StepOutcome::verdict
  bool siteOk_ = true;
  bool stoppedByCancel_ = false;
  bool needsPerson_ = false;  // a picture to read and nobody to read it
  RowOutcome rowFailure_;     // the first failure of the row
  std::string stepError_;     // the last failure of the step in progress
  std::vector<StepOutcome> steps_;
  std::uint64_t bytesSent_ = 0;  // by the transfers ended so far
  std::int64_t durationMs_ = 0;
  // The four ways a row stops early, kept apart.
  std::atomic<bool> userSkipped_ = false;
  bool abandoned_ = false;  // a server's reply gave up on the site, for abandonReason_
  std::string abandonReason_;
  bool simtelRefused_ = false;     // Simtel will not take the file (overwrite, size mismatch)
  bool cancelStoppedFtp_ = false;  // Cancel came while the FTP step was running
  // Requests from another thread that the job's pump still has to carry out.
  std::atomic<bool> skipPending_ = false;
  std::atomic<bool> cancelPending_ = false;
  bool httpActive_ = false;             // an HTTP request is under way: Skip and Cancel reach it
  bool ftpActive_ = false;              // an FTP session exists: Skip and Cancel abort it
  MailSession* mailSession_ = nullptr;  // the mail being sent: Skip cancels it
  // The FTP attempt's state, shared by the step and its session.
  bool uploadFailed_ = false;
  std::string lastFtpError_;
  std::uintmax_t expectedUploadSize_ = 0;
  std::uintmax_t remoteFileSize_ = 0;
  std::string remoteFile_;
  std::string addedTextFileName_;
};

}  // namespace tavrisk
