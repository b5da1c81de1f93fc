#include "run/submission_run.hpp"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <thread>

#include "common/cp1252.hpp"
#include "common/file_error.hpp"
#include "common/text_utils.hpp"
#include "common/user_text.hpp"
#include "engines/simtel_password.hpp"
#include "profiles/profile_files.hpp"
#include "run/run_lanes.hpp"
#include "run/run_pictures.hpp"
#include "sitelist/eligibility.hpp"

namespace tavrisk {

namespace fs = std::filesystem;

namespace {
constexpr std::size_t kDescriptionWidth = 72;

std::size_t Index(int row) {
  return static_cast<std::size_t>(row);
}

std::vector<fs::path> FilesIn(const fs::path& folder) {
  std::vector<fs::path> files;
  std::error_code error;
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
    files.push_back(it->path());
  return files;
}

// Nothing is marked, and some row was posted before: a run set it back to "N" ("Reset to No
// Post").
bool AllPostedRowsReset(const std::vector<SiteRow>& rows) {
  bool posted = false;
  for (const SiteRow& row : rows) {
    if (row.P) return false;
    if (row.Submit == SubmitKind::Update && !row.LastPost.empty() && row.LastPost != "Unknown")
      posted = true;
  }
  return posted;
}

// The system's reason of a failed write ("No space left on device"), else the whole error.
std::string WriteFailureReason(const std::exception& error) {
  if (const auto* write = dynamic_cast<const FileWriteError*>(&error);
      write && write->errorNumber())
    return SystemReason(write->errorNumber());
  return error.what();
}

// A profile path that is set but names no file.
bool Missing(const std::string& path) {
  std::error_code error;
  const fs::path file(Cp1252ToUtf8(path));
  return !fs::exists(file, error) || fs::is_directory(file, error);
}
// Which site, and which of its categories, stops the run.
std::string CategoryNotSetLine(const SiteRow& row) {
  const bool first = row.Category1 == "NOT SET!";
  const bool second = row.Category2 == "NOT SET!";
  if (first && second)
    return FillText(
        UserText("%1: the Primary and the Secondary Category (categories 1 and 2) are not set."),
        {row.Site});
  return FillText(first ? UserText("%1: the Primary Category (category 1) is not set.")
                        : UserText("%1: the Secondary Category (category 2) is not set."),
                  {row.Site});
}
}  // namespace

SubmissionRun::SubmissionRun(const DataPaths& paths, ProfileService& profiles,
                             SiteListService& siteList, SiteBuilder& builder,
                             SettingsStore& settings, const ChangeFlags& flags,
                             const ScriptInputs& inputs, Prompter& prompter, const Clock& clock)
    : paths_(paths),
      profiles_(profiles),
      siteList_(siteList),
      builder_(builder),
      settings_(settings),
      flags_(flags),
      inputs_(inputs),
      prompter_(prompter),
      clock_(clock),
      report_(paths, clock, *this),
      recorder_(paths.HistoryFile(), clock, [this](const std::string& line) { AddRunLog(line); }) {}

SubmissionRun::~SubmissionRun() {
  if (recordThread_.joinable()) recordThread_.join();
}

std::string SubmissionRun::ApplicationName() const {
  return profiles_.App().NAME;
}

// --- what the run shows ---

void SubmissionRun::TellView(std::function<void(RunView&)> tell) {
  if (!tools_) return;
  if (recordThread_.joinable()) {
    // The run's record is being written off the caller's thread: the view hears of it on
    // the caller's thread afterwards.
    untold_.push_back(std::move(tell));
    return;
  }
  tell(tools_->view);
}

void SubmissionRun::Show() {
  if (!tools_) return;
  if (recordThread_.joinable()) {
    TellView([display = display_](RunView& view) { view.DisplayChanged(display); });
    return;
  }
  tools_->view.DisplayChanged(display_);
}

void SubmissionRun::AddRunLog(const std::string& line) {
  runLog_.push_back(line);
  TellView([line](RunView& view) { view.RunLogAdded(line); });
}

void SubmissionRun::AddTransferLog(const std::string& line) {
  transferLog_.push_back(line);
  TellView([line](RunView& view) { view.TransferLogAdded(line); });
}

void SubmissionRun::ShowIdle() {
  display_.httpStatus = display_.ftpStatus = display_.mailStatus = UserText("Idle");
  display_.currentStep.clear();
  display_.currentBytes = 0;
  Show();
}

void SubmissionRun::LampsOff() {
  display_.ftpLamp = display_.httpLamp = display_.mailLamp = LampState::Off;
  Show();
}

// --- counting ---

bool SubmissionRun::CountSitesToPost(bool verify) {
  siteList_.CountSitesToPost();
  const PostCounters& counters = siteList_.Counters();
  if (verify) {
    const AppInfo& app = profiles_.App();
    const auto& rows = siteList_.Rows();
    for (std::size_t i = 0; i < rows.size(); ++i) {
      const SiteRow& row = rows[i];
      if (!siteList_.ToPost(row) || !RowEligible(row, app)) continue;
      if (row.Category1 == "NOT SET!" || row.Category2 == "NOT SET!") {
        prompter_.Beep();
        prompter_.Error(std::string(kCategoryNotSetMessage) + "\n" + CategoryNotSetLine(row));
        siteList_.SelectRow(static_cast<int>(i));
        if (tools_) tools_->view.ShowSitesTab();
        return false;
      }
    }
    if (counters.TotalToPost == 0) {
      prompter_.Beep();
      prompter_.Error(preview_ && AllPostedRowsReset(rows) ? kNothingToPreviewAfterResetMessage
                                                           : kNothingToPostMessage);
      siteList_.SelectRow(0);
      if (tools_) tools_->view.ShowSitesTab();
      return false;
    }
    const SubmissionFacts facts{app.NAME, profiles_.Company().CONAME, counters, preview_,
                                retryLine_};
    if (!tools_ || !tools_->dialogs.ConfirmSubmission(facts)) return false;
  }
  display_.sitesToPost = counters.TotalToPost;
  display_.sitesProcessed = 0;
  display_.progressMaximum = counters.TotalToPost;
  display_.progressPosition = 0;
  Show();
  return true;
}

// --- preparing ---

bool SubmissionRun::CheckApplication() {
  const AppInfo& app = profiles_.App();
  const struct {
    bool failed;
    const char* message;
  } checks[] = {
      {app.NAME.empty(), UserText("You have not selected an app to submit.")},
      {profiles_.Company().CONAME.empty(),
       UserText("You have not selected a company name for the app to submit.")},
      {app.CHAR8.empty(), UserText("The 8 Character Filename for this app is blank.")},
      {app.PLATFORM.empty(), UserText("You have not selected the platform for this application")},
      {app.DSTATUS.empty(),
       UserText("You have not selected the distribution for this application")},
      {app.STATUS.empty(), UserText("You have not selected the status for this application")},
      {Missing(app.PATH),
       UserText("You have selected an invalid local path for this application's file.")},
      {!app.ICOPATH.empty() && Missing(app.ICOPATH),
       UserText("You have selected an invalid path for the Ico file.")},
      {!app.GIFPATH.empty() && Missing(app.GIFPATH),
       UserText("You have selected an invalid path for the Gif file.")},
      {!app.SCREENPATH.empty() && Missing(app.SCREENPATH),
       UserText("You have selected an invalid path for the Screen Shot file.")},
      {!app.OTHERPATH.empty() && Missing(app.OTHERPATH),
       UserText("You have selected an invalid path for the \"Other\" file.")},
  };
  for (const auto& check : checks) {
    if (!check.failed) continue;
    prompter_.Information(check.message);
    return false;
  }
  return true;
}

bool SubmissionRun::OfferToSave() {
  struct Offer {
    bool changed;
    std::string what;
    std::function<bool()> save;
  };
  const ChangeFlags& flags = flags_;
  const Offer offers[] = {
      {flags.AppChanged, profiles_.App().NAME, [this] { return profiles_.SaveApplication(); }},
      {flags.CompanyChanged, UserText("Changed Company Info"),
       [this] { return profiles_.SaveCompany(); }},
      {flags.EngineChanged, UserText("Added/Changed Engine Info"),
       [this] { return builder_.SaveSite(); }},
  };
  for (const Offer& offer : offers) {
    // A save that fails was shown; the run does not start on data that is not on disk.
    if (offer.changed && !AskToSave(prompter_, offer.what, offer.save)) return false;
  }
  return true;
}

bool SubmissionRun::PasswordsReadable() {
  const Settings& s = settings_.Values();
  const std::optional<HttpProxy> proxy = SettingsProxy(s);
  const bool proxyUsed = proxy && !proxy->user.empty();
  const bool mailLogonUsed = !s.SMTPUserName.empty();
  std::vector<std::string> unreadable;
  try {
    unreadable = settings_.File().UnreadablePasswords();
  } catch (const std::exception& error) {
    prompter_.Error(error.what());
    return false;
  }
  for (const std::string& key : unreadable) {
    if (settings_.PasswordGivenToProcess(key)) continue;  // the stored one is not used
    const bool proxy = key == "PROXYPASSWORD";
    if (proxy ? !proxyUsed : !mailLogonUsed) continue;
    prompter_.Error(FillText(
        UserText("The stored %1 password (%2) cannot be read on this account: it was saved with "
                 "another key, or the key is missing or damaged. Enter it again in Settings (%3) "
                 "and save; the run does not start until then."),
        {proxy ? UserText("proxy") : UserText("mail server (SMTP)"), key,
         proxy ? UserText("\"Proxy Password:\" on the Settings page")
               : UserText("\"SMTP Password:\" on the Security page")}));
    return false;
  }
  return true;
}

bool SubmissionRun::Prepare() {
  if (!ChooseRowsToRetry()) return false;
  // Settings or a site list that could not be read stand as defaults: a run on them would
  // miss the mail settings or post to every site of the catalogue.
  for (const std::string* problem : {&settings_.LoadProblem(), &siteList_.BuildProblem()}) {
    if (problem->empty()) continue;
    prompter_.Error(*problem);
    return false;
  }
  // 1. The Simtel password goes to both Simtel site files, an empty one too.
  (void)builder_.WriteSimtelPassword();
  if (builder_.SimtelPassword().empty())
    for (const SiteRow& row : siteList_.Rows())
      if (siteList_.ToPost(row) && IsSimtelSite(row.Site)) {
        tools_->dialogs.AskForSimtelPassword();
        break;
      }
  // 2.
  cancelRequested_ = false;
  runLog_.clear();
  transferLog_.clear();
  tools_->view.RunLogCleared();
  tools_->view.TransferLogCleared();
  // 3. The mail settings; a user who gives up on them does not start the run.
  const auto mailSettingsMissing = [this] {
    const Settings& s = settings_.Values();
    return s.SMTP.empty() || s.EMAIL.empty() || s.NAME.empty();
  };
  while (mailSettingsMissing())
    if (!tools_->dialogs.AskForMailSettings()) return false;
  // A password the run would send but cannot read would go out empty: a proxy or a mail
  // server refusing the run's every request. The run does not start then.
  if (!PasswordsReadable()) return false;
  // 4. The mail sessions' server and sender; the character set, encoding and protocol log
  // come from the session settings file.
  if (!TellFailure(prompter_, [&] { mailSetup_ = ReadMailSetup(paths_.MailSetupFile()); }))
    return false;
  mailSetup_.server = settings_.Values().SMTP;
  mailSetup_.address = settings_.Values().EMAIL;
  mailSetup_.name = settings_.Values().NAME;
  mailSetup_.security = MailSecurityOf(settings_.Values());
  mailSetup_.deadlineSeconds = settings_.Values().TransferTimeLimit;
  mailSetup_.replyTimeoutSeconds = settings_.Values().HTTPTimeOut;
  // 5.-7.
  return CheckApplication() && OfferToSave() && CountSitesToPost(true);
}

// --- the run ---

bool SubmissionRun::BeginRun(const RunTools& tools) {
  if (display_.running) return false;
  try {
    homeLock_ = std::make_unique<DataHomeLock>(
        paths_.program,
        (preview_ ? "a preview of " : "a submission run of ") + Cp1252ToUtf8(profiles_.App().NAME));
  } catch (const std::exception& error) {
    prompter_.Error(Utf8ToCp1252(error.what()));
    return false;
  }
  // What another process booked meanwhile (a command-line run) is not posted again. A list
  // that cannot be read is told by the write before the first site.
  bool cancelled = false;
  try {
    cancelled = !preview_ && !siteList_.TakeChangesOrThrow();
  } catch (const std::exception&) {
  }
  if (cancelled) {
    homeLock_.reset();
    return false;
  }
  tools_ = &tools;
  lastResult_ = {};
  if (!Prepare()) {
    siteList_.SetRunSelection(std::nullopt);
    tools_ = nullptr;
    homeLock_.reset();
    return false;
  }
  if (preview_) filesBefore_ = FilesIn(paths_.files);
  LockForRun();
  report_.BeginReport(preview_);
  rowOutcomes_.clear();
  stop_.reset();
  lastWriteError_.clear();
  unsavedBooked_.clear();
  mainReportWritten_ = false;
  if (!CanKeepRecord()) return false;
  recorder_.Begin({.application = profiles_.App().NAME,
                   .version = profiles_.App().VERSION,
                   .company = profiles_.Company().CONAME,
                   .preview = preview_,
                   .reportFolder = report_.RunFolder().string(),
                   .siteList = SiteListFile(paths_, profiles_.App().NAME).string()});
  profiles_.WrapDescriptions(kDescriptionWidth);
  display_.sitesProcessed = 0;
  Show();
  return true;
}

bool SubmissionRun::CanKeepRecord() {
  const char* what = UserText("the site list");
  try {
    // The same write as before each site; a preview writes no list.
    if (!preview_) siteList_.StoreSiteList(Durability::Replaced);
    what = UserText("the report");
    report_.WriteLogReport();  // written again at the end of the run
    return true;
  } catch (const std::exception& error) {
    AddRunLog(error.what());
    // Nothing was posted, so the run leaves no report folder behind.
    std::error_code ignored;
    fs::remove(report_.LogReportFile(), ignored);
    fs::remove(report_.RunFolder(), ignored);  // both only when empty
    fs::remove(report_.AppReportFolder(), ignored);
    filesBefore_.clear();
    UnlockAfterRun();
    homeLock_.reset();
    lastResult_.outcome = RunOutcome::Stopped;
    lastResult_.preview = preview_;
    lastResult_.stopMessage = FillText(
        UserText("The run did not start: %1 could not be written (%2); nothing was posted"),
        {what, WriteFailureReason(error)});
    prompter_.Error(lastResult_.stopMessage);
    tools_ = nullptr;
    return false;
  }
}

void SubmissionRun::StopFor(const char* what, const std::exception& error) {
  // The list is written before each site and again at the end: one failure, told once.
  if (lastWriteError_ != error.what()) {
    lastWriteError_ = error.what();
    AddRunLog(lastWriteError_);
  }
  if (!stop_) stop_ = Stop{what, WriteFailureReason(error)};
}

std::vector<std::string> SubmissionRun::NotBookedSites() const {
  std::vector<std::string> sites;
  const auto& rows = siteList_.Rows();
  for (const int index : unsavedBooked_)
    if (index >= 0 && index < static_cast<int>(rows.size()))
      sites.push_back(rows[static_cast<std::size_t>(index)].Site);
  return sites;
}

std::string SubmissionRun::StopMessage() const {
  return stop_ ? RunStoppedMessage(stop_->what, stop_->reason, NotBookedSites()) : std::string();
}

std::string RunStoppedMessage(const std::string& what, const std::string& reason,
                              const std::vector<std::string>& notBooked) {
  if (notBooked.empty())
    return FillText(UserText("The run stopped: %1 could not be written (%2)"), {what, reason});
  std::string sites;
  for (std::size_t i = 0; i < notBooked.size(); ++i) sites += (i == 0 ? "" : ", ") + notBooked[i];
  return FillText(notBooked.size() == 1
                      ? UserText("The run stopped: %1 could not be written (%2); %3 site was "
                                 "posted but not booked: %4")
                      : UserText("The run stopped: %1 could not be written (%2); %3 sites were "
                                 "posted but not booked: %4"),
                  {what, reason, std::to_string(notBooked.size()), sites});
}

void SubmissionRun::BeginRecord() {
  siteList_.SetPostingRow(-1);
  display_.currentSite.clear();
  ShowIdle();
  LampsOff();
  // What another program wrote to the list meanwhile is taken here, where a question can be
  // asked; the write that follows then finds nothing new.
  if (!preview_) {
    try {
      (void)siteList_.TakeChangesOrThrow();
    } catch (const std::exception&) {
    }  // the write says it
  }
  const bool cancelled = cancelRequested_;
  ending_ = true;
  recordWritten_ = false;
  recordThread_ = std::thread([this, cancelled] {
    FinishRun(cancelled);
    recordWritten_ = true;
    if (tools_ && tools_->wake) tools_->wake();
  });
}

bool SubmissionRun::RecordWritten(std::chrono::milliseconds wait) {
  if (!recordThread_.joinable()) return true;
  if (!recordWritten_) {
    std::this_thread::sleep_for(std::min(wait, std::chrono::milliseconds(1)));
    if (!recordWritten_) return false;
  }
  recordThread_.join();
  for (auto& tell : std::exchange(untold_, {}))
    if (tools_) tell(tools_->view);
  return true;
}

RunResult SubmissionRun::EndRun() {
  recorder_.End(HistoryOutcome(stop_.has_value(), cancelRequested_));
  homeLock_.reset();  // before the report is offered: the question may wait long
  // The result is final before anything is asked: a question's loop may show the run.
  RunResult& result = lastResult_;
  result = {};
  result.outcome = stop_              ? RunOutcome::Stopped
                   : cancelRequested_ ? RunOutcome::Cancelled
                                      : RunOutcome::Completed;
  result.successes = report_.SuccessCount();
  result.failures = report_.FailureCount();
  if (mainReportWritten_) result.mainReport = report_.MainReportFile();
  result.rows = rowOutcomes_;
  result.preview = preview_;
  if (stop_) {
    result.stopMessage = StopMessage();
    result.notBooked = NotBookedSites();
  }
  UnlockAfterRun();
  if (tools_) tools_->view.RunEnded();
  // A program ending mid-run (FinishNow) has no one to answer a box: the run log says it.
  if (stop_ && offerReport_) prompter_.Error(result.stopMessage);
  if (mainReportWritten_) OfferReport();
  offerReport_ = true;  // a run ended without questions does not silence the next one
  tools_ = nullptr;
  return result;
}

RunResult SubmissionRun::Submit(const RunTools& tools) {
  if (StartSubmit(tools)) DriveToTheEnd(tools.pump);
  return lastResult_;
}

void SubmissionRun::DriveToTheEnd(Pump& pump) {
  // The first look starts the first rows at once; later ones wait for the jobs' news.
  while (Advance()) {
    if (lanes_)
      lanes_->WaitForNews(RunLanes::kLookInterval);
    else
      (void)RecordWritten(RunLanes::kLookInterval);
    pump.RunPending();
  }
}

bool SubmissionRun::StartSubmit(const RunTools& tools) {
  if (!BeginRun(tools)) return false;
  StartLanes();
  return true;
}

bool SubmissionRun::StartPreview(const RunTools& tools) {
  if (display_.running) return false;
  preview_ = true;
  if (BeginRun(tools)) {
    StartLanes();
    return true;
  }
  preview_ = false;
  return false;
}

void SubmissionRun::EndLanes::operator()(RunLanes* lanes) const {
  delete lanes;  // a run still going is cancelled: its jobs end first
}

void SubmissionRun::StartLanes() {
  lanes_.reset(new RunLanes(*this, SitesAtOnce()));
}

bool SubmissionRun::Advance() {
  // A question asked from here (the stop told, the report offered) runs the caller's loop,
  // which may call again: to that call the run is still going, and it has nothing to do. So
  // the tools the run was lent stay the caller's until this call has returned false.
  if (advancing_) return true;
  if (!lanes_ && !ending_) return false;
  advancing_ = true;
  struct Done {
    bool& advancing;
    ~Done() { advancing = false; }
  } done{advancing_};
  if (lanes_) {
    if (lanes_->Look()) return true;
    if (!preview_)
      for (const std::string& problem : lanes_->LeaveArchivesInFilesFolder()) AddRunLog(problem);
    lanes_.reset();
    // The site list and the report are written off the caller's thread: a window goes on
    // meanwhile, and hears the run's end once they are written.
    BeginRecord();
  }
  if (!RecordWritten(std::chrono::milliseconds(0))) return true;
  ending_ = false;
  (void)EndRun();  // kept as LastResult
  preview_ = false;
  return false;
}

void SubmissionRun::FinishNow() {
  // Not from inside a question of the run's end: that call finishes it.
  if ((!lanes_ && !ending_) || advancing_) return;
  CancelNow();
  offerReport_ = false;
  while (Advance()) std::this_thread::sleep_for(RunLanes::kLookInterval);
  offerReport_ = true;
}

int SubmissionRun::SitesAtOnce() const {
  const int wanted = tools_->simultaneousSites > 0 ? tools_->simultaneousSites
                                                   : settings_.Values().SimultaneousSites;
  return std::clamp(wanted, 1, kMaxSimultaneousSites);
}

std::optional<SiteEngine> SubmissionRun::EngineSettingsToPost(const SiteRow& row, RowLookup& lookup,
                                                              std::optional<SiteFiles>& files) {
  std::optional<SiteSettingsRead> read;
  try {
    if (row.P) read = builder_.ReadSiteSettingsOnly(row.Site);
  } catch (const std::exception& error) {
    lookup.known = true;
    lookup.unreadable = error.what();
    return std::nullopt;
  }
  lookup.known = read.has_value();
  if (!lookup.known || !EngineEligible(read->engine, profiles_.App())) return std::nullopt;
  files = std::move(read->files);
  return std::move(read->engine);
}

void SubmissionRun::FinishRow(int index, const SiteJob& job) {
  CountRowResult(job.SiteOk());
  if (job.StoppedByCancel()) {
    // Cancelled after a step: counted by its steps so far, not booked.
    AddRowOutcome(job.Outcome(false), job.Row().Submit, siteList_.Rows()[Index(index)]);
    return;
  }
  if (job.SiteOk() && !preview_) {
    siteList_.BookSuccess(index, clock_.ShortDate(clock_.Now()), settings_.Values().ResetToNoPost);
    unsavedBooked_.push_back(index);
  }
  AddRowOutcome(job.Outcome(job.SiteOk()), job.Row().Submit, siteList_.Rows()[Index(index)],
                job.SiteOk() && !preview_);
  ++display_.sitesProcessed;
  if (display_.sitesToPost > 0) --display_.sitesToPost;
  ++display_.progressPosition;
  Show();
}

void SubmissionRun::ApplyJobEvent(const JobEvent& event) {
  switch (event.kind) {
    case JobEvent::Kind::RunLog:
      AddRunLog(event.text);
      break;
    case JobEvent::Kind::TransferLog:
      AddTransferLog(event.text);
      break;
    case JobEvent::Kind::TransferCleared:
      transferLog_.clear();
      if (tools_) tools_->view.TransferLogCleared();
      break;
    case JobEvent::Kind::PageSave:
      // A page that cannot be written is logged, and the run posts no further site: its
      // record would be lost too.
      if (event.failure) {
        try {
          std::rethrow_exception(event.failure);
        } catch (const std::exception& error) {
          StopFor(UserText("the report"), error);
        }
      } else if (!event.text.empty()) {
        report_.ListStepPage(event.text);
      }
      break;
    case JobEvent::Kind::Progress: {
      const SiteProgress& p = event.progress;
      display_.currentSite = p.site;
      display_.httpStatus = p.httpStatus;
      display_.ftpStatus = p.ftpStatus;
      display_.mailStatus = p.mailStatus;
      display_.httpBytes = p.httpBytes;
      display_.ftpLamp = p.ftpLamp;
      display_.httpLamp = p.httpLamp;
      display_.mailLamp = p.mailLamp;
      display_.mailProgress = p.mailProgress;
      display_.currentStep = p.step ? p.step : "";
      display_.currentBytes = p.bytes;
      Show();
      break;
    }
  }
}

void SubmissionRun::NoteRowNotPosted(const SiteRow& row, const RowLookup& lookup) {
  if (!lookup.unreadable.empty()) {
    AddRunLog(row.Site + " -> error: " + lookup.unreadable);
    report_.CountFailure();
    AddRowOutcome({row.Site, RowResult::Failed, {}, lookup.unreadable}, row.Submit, row);
    return;
  }
  AddRowOutcome(
      {row.Site,
       RowResult::Skipped,
       {},
       lookup.known
           ? UserText("the site does not take this application (its platform, status or type)")
           : UserText("no site engine of that name in the catalogue")},
      row.Submit, row);
}

void SubmissionRun::AddRowOutcome(RowOutcome outcome, SubmitKind submit, const SiteRow& listRow,
                                  bool booked) {
  recorder_.Row(outcome, submit, listRow, booked);
  rowOutcomes_.push_back(std::move(outcome));
}

std::string RowResultLine(const RowOutcome& row, bool preview) {
  switch (row.result) {
    case RowResult::Posted:
      return FillText(preview ? UserText("would post  %1") : UserText("posted  %1"), {row.site});
    case RowResult::Failed:
      return FillText(UserText("failed  %1: %2"), {row.site, row.reason});
    case RowResult::Skipped:
      return FillText(UserText("skipped  %1: %2"), {row.site, row.reason});
  }
  return row.site;
}

std::string RunTotalsLine(const std::vector<RowOutcome>& rows, bool preview) {
  int posted = 0;
  int failed = 0;
  int skipped = 0;
  for (const RowOutcome& row : rows) {
    if (row.result == RowResult::Posted) ++posted;
    if (row.result == RowResult::Failed) ++failed;
    if (row.result == RowResult::Skipped) ++skipped;
  }
  return FillText(preview ? UserText("Preview: %1 would be posted, %2 failed, %3 skipped - nothing "
                                     "was sent")
                          : UserText("%1 posted, %2 failed, %3 skipped"),
                  {std::to_string(posted), std::to_string(failed), std::to_string(skipped)});
}

std::vector<std::string> NotPostedLines(const RunResult& result) {
  std::vector<std::string> lines;
  for (const RowOutcome& row : result.rows)
    if (row.result != RowResult::Posted) lines.push_back(RowResultLine(row, result.preview));
  return lines;
}

std::vector<SiteProblem> SubmissionRun::SiteProblems() const {
  std::vector<SiteProblem> problems;
  for (const RowOutcome& row : rowOutcomes_) {
    if (row.result == RowResult::Posted) continue;
    problems.push_back({row.site, row.result == RowResult::Failed ? "failed" : "skipped",
                        row.reason, report_.StepPageUrl(row.step, row.site)});
  }
  return problems;
}

void SubmissionRun::LogRowResults() {
  const auto add = [this](const std::string& line) {
    runLog_.push_back(line);
    TellView([line](RunView& view) { view.RunResultAdded(line); });
  };
  for (const RowOutcome& row : rowOutcomes_) add(RowResultLine(row, preview_));
  add(RunTotalsLine(rowOutcomes_, preview_));
  if (stop_) add(StopMessage());
}

void SubmissionRun::CountRowResult(bool siteOk) {
  if (siteOk)
    report_.CountSuccess();
  else
    report_.CountFailure();
}

RunResult SubmissionRun::Preview(const RunTools& tools) {
  if (display_.running) return {};
  // Each row makes its own preview clients; those of tools are not used.
  preview_ = true;
  struct EndPreview {
    bool& preview;
    ~EndPreview() { preview = false; }
  } end{preview_};
  return Submit(tools);
}

bool SubmissionRun::SaveSiteList(Durability durability) {
  if (preview_) return true;
  try {
    recorder_.ListWriting();
    siteList_.StoreSiteList(durability);
  } catch (const std::exception& error) {
    StopFor(UserText("the site list"), error);
    return false;
  }
  unsavedBooked_.clear();
  recorder_.ListWritten();
  return true;
}

void SubmissionRun::RemovePreviewFiles() {
  for (const fs::path& file : FilesIn(paths_.files))
    if (std::find(filesBefore_.begin(), filesBefore_.end(), file) == filesBefore_.end()) {
      std::error_code ignored;
      fs::remove(file, ignored);
    }
  filesBefore_.clear();
}

// The end of a run: the site list and the report written (the window is unlocked once the
// result is final). A cancelled run saves the list once more first. A stopped run tries the
// list once more too: what it books then is not lost after all.
void SubmissionRun::FinishRun(bool cancelled) {
  if (cancelled) (void)SaveSiteList(Durability::Replaced);
  (void)SaveSiteList();
  LogRowResults();
  try {
    report_.WriteMainReport(
        SiteProblems(),
        ReportPicture(rowOutcomes_, preview_, paths_.HistoryFile(), profiles_.App().NAME));
    mainReportWritten_ = true;
  } catch (const std::exception& error) {
    const bool stoppedBefore = stop_.has_value();
    StopFor(UserText("the report"), error);
    if (!stoppedBefore) AddRunLog(StopMessage());
  }
  if (preview_) RemovePreviewFiles();
}

void SubmissionRun::LockForRun() {
  display_.running = true;
  Show();
}

void SubmissionRun::UnlockAfterRun() {
  if (siteList_.HasRunSelection()) siteList_.SetRunSelection(std::nullopt);
  display_.running = false;
  display_.sitesToPost = 0;
  display_.sitesProcessed = 0;
  display_.progressPosition = 0;
  Show();
}

void SubmissionRun::OfferReport() {
  if (!offerReport_) return;
  prompter_.Beep();
  if (prompter_.Confirm(preview_ ? kViewPreviewQuestion : kViewReportQuestion, false) ==
      Answer::Yes)
    tools_->dialogs.OpenReport(report_.MainReportUrl());
}

// --- Skip and Cancel, from the pump ---

void SubmissionRun::Skip(const std::string& site) {
  if (!display_.running || ending_) return;
  if (lanes_) lanes_->Skip(site);
}

bool SubmissionRun::Cancel() {
  // Once the record is being written there is nothing left to cancel.
  if (!display_.running || ending_) return false;
  prompter_.Beep();
  if (prompter_.Confirm(kCancelQuestion, false) != Answer::Yes) return false;
  CancelNow();
  return true;
}

void SubmissionRun::CancelForEnding() {
  if (!display_.running) return;
  offerReport_ = false;
  CancelNow();
}

void SubmissionRun::CancelNow() {
  if (!display_.running || ending_) return;
  cancelRequested_ = true;
  if (lanes_) lanes_->Cancel();
}

}  // namespace tavrisk
