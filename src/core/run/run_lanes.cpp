#include "run/run_lanes.hpp"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <optional>
#include <set>

#include "common/background_thread.hpp"
#include "common/cp1252.hpp"
#include "common/text_utils.hpp"
#include "run/preview_clients.hpp"
#include "run/submission_run.hpp"

namespace tavrisk {
namespace fs = std::filesystem;

namespace {
// While rows keep being booked, the site list is written at most this often: each write
// replaces the whole file (a new file renamed over the old one, which the file system then
// flushes, about half a millisecond here), and against sites that answer at once a write per
// look took a quarter of the run's thread. A booking after a quiet spell is written at once;
// the run's end and a cancel write whatever is left.
constexpr std::chrono::milliseconds kSiteListInterval{100};
// Finished rows waiting for an earlier one to finish, per site at once: the bound on what a
// slow row in front keeps waiting.
constexpr std::size_t kWaitingRowsPerSite = 8;
// The longest a look goes on walking rows, well within a frame of the window.
constexpr std::chrono::milliseconds kLookBudget{4};

// The FTP server of an engine as one text per server: its host and port, in lower case.
std::string FtpServerKey(const SiteEngine& engine) {
  if (!engine.USE_FTP_UPLOAD) return {};
  std::string key = ToLowerCase(TrimSpaces(engine.FTP_SERVER));
  if (key.find(':') == std::string::npos) key += ":21";
  return key;
}

// What a job says, kept until the run lets it through; its progress, the latest only.
class QueuedJobOutput final : public JobOutput {
 public:
  explicit QueuedJobOutput(std::function<void()> wake) : wake_(std::move(wake)) {}
  // The run hears once of what came since it last took the job's lines: a job saying ten
  // things in a row wakes it once, not ten times.
  void Emit(JobEvent event) override {
    bool wake = false;
    {
      const std::lock_guard lock(mutex_);
      if (event.kind == JobEvent::Kind::Progress)
        latest_ = std::move(event.progress);
      else
        events_.push_back(std::move(event));
      if (!unheard_) {
        const auto now = std::chrono::steady_clock::now();
        wake = now - lastWake_ >= kLinesWakeInterval;
        if (wake) lastWake_ = now;
      }
      unheard_ = true;
    }
    if (wake) wake_();
  }
  [[nodiscard]] std::vector<JobEvent> Take() {
    const std::lock_guard lock(mutex_);
    unheard_ = false;
    return std::exchange(events_, {});
  }
  [[nodiscard]] SiteProgress Latest() const {
    const std::lock_guard lock(mutex_);
    return latest_;
  }

 private:
  std::function<void()> wake_;
  mutable std::mutex mutex_;
  std::vector<JobEvent> events_;
  SiteProgress latest_;
  bool unheard_ = false;  // something came since the last Take
  // A job's lines wake the run at most this often, the first ones only after it: a job that
  // ends sooner wakes it once, by its end, and lines that do not wake it are taken at the
  // run's next look (RunLanes::kLookInterval at the latest).
  static constexpr std::chrono::milliseconds kLinesWakeInterval{5};
  std::chrono::steady_clock::time_point lastWake_ = std::chrono::steady_clock::now();
};

// The pump of a job's own thread: a Skip or Cancel from the run's thread takes effect there.
class JobThreadPump final : public Pump {
 public:
  void RunPending() override {
    if (job) job->ActOnRequests();
  }
  SiteJob* job = nullptr;
};
}  // namespace

// The profiles as the run began: the jobs read them from their own threads.
class RunLanes::StartOfRunProfiles final : public ScriptInputs {
 public:
  explicit StartOfRunProfiles(const ScriptInputs& live)
      : company_(live.Company()), app_(live.App()), clock_(live.Time()) {}
  [[nodiscard]] const CompanyInfo& Company() const override { return company_; }
  [[nodiscard]] const AppInfo& App() const override { return app_; }
  [[nodiscard]] const SiteRow& CurrentRow() const override { throw NoCurrentRow(); }
  [[nodiscard]] const Clock& Time() const override { return clock_; }

 private:
  const CompanyInfo company_;
  const AppInfo app_;
  const Clock& clock_;
};

struct RunLanes::Row {
  int index = 0;
  SiteRow siteRow;
  // Its site engine's settings and files, as read before it starts; none for a row the run
  // does not post.
  std::optional<SiteEngine> engine;
  std::optional<SiteFiles> texts;
  SubmissionRun::RowLookup lookup;  // for a row not posted: why
  std::string ftpServer;
  fs::path workFolder;
  std::unique_ptr<HttpClient> http;
  std::unique_ptr<FtpClient> ftp;
  std::unique_ptr<MailClient> mail;
  std::unique_ptr<PreviewClients> preview;
  JobThreadPump pump;
  std::unique_ptr<QueuedJobOutput> output;
  std::unique_ptr<SiteJob> job;  // none for a row the run does not post
  // Handed to the workers early, behind the rows in progress, to start when a lane's row ends
  // with nothing the run's thread must settle first (see MayGoStraightOn); otherwise the run's
  // thread lets it start when a lane is free, as any row.
  bool early = false;
  bool mayStart = false;              // a worker may take it; guarded by queueMutex_
  std::atomic<bool> started = false;  // a worker took it
  std::atomic<bool> done = false;     // set by the worker
  // Seen done by the run's thread at the start of a look: a row holds its lane until then, so
  // what a look releases and what it starts agree (one lane never starts a row before the
  // one in front is booked).
  bool ended = false;
  bool begun = false;  // it has been the row in front
  SiteProgress shown;  // its progress as last shown
};

RunLanes::RunLanes(SubmissionRun& run, int lanes)
    : run_(run),
      lanes_(static_cast<std::size_t>(lanes)),
      settings_(run.settings_.Values()),
      profiles_(std::make_unique<StartOfRunProfiles>(run.inputs_)),
      archives_(run.paths_.files / ".tvjob-archives"),
      context_{settings_,
               profiles_->App(),
               profiles_->Company(),
               *profiles_,
               run.mailSetup_,
               run.clock_,
               run.preview_,
               &archives_,
               &run.report_,
               run.paths_.KnownHostsFile(),
               run.tools_->hostKeys,
               run.settings_.Accounts().ForRun(),
               &run.prompter_},
      wakeCaller_(run.tools_->wake) {}

RunLanes::~RunLanes() {
  for (auto& row : rows_)
    if (row->job && !row->done) row->job->RequestCancel(false);
  {
    const std::lock_guard lock(queueMutex_);
    closing_ = true;
  }
  queued_.notify_all();
  for (std::thread& worker : workers_) worker.join();
}

void RunLanes::WaitForNews(std::chrono::milliseconds interval) {
  std::unique_lock lock(wakeMutex_);
  wakeUp_.wait_for(lock, interval, [this] { return woken_; });
  woken_ = false;
}

std::vector<std::string> RunLanes::LeaveArchivesInFilesFolder() {
  return archives_.MoveInto(run_.paths_.files);
}

// Starts what may start, shows and books what the jobs have done; never waits. False once
// every row is over.
bool RunLanes::Look() {
  const int total = static_cast<int>(run_.siteList_.Rows().size());
  for (auto& row : rows_)
    if (!row->ended && row->done) row->ended = true;
  // What finished is shown and booked before anything starts: a row whose page or booking
  // cannot be written stops the run before the next row, one site at a time as with several.
  // A row the run does not post is over as soon as it is reached: while rows are taken, the
  // walk goes on within this look. Rows are taken a few at a time (the bound on finished rows
  // waiting), and a long list whose last rows are not marked would otherwise keep the run
  // going a look per few rows after its last site.
  // A look ends after kLookBudget though rows keep ending (sites answering at once): a window
  // driving the run draws a frame between looks, and the next look follows at once.
  const auto lookEnd = std::chrono::steady_clock::now() + kLookBudget;
  bool overBudget = false;
  do {
    (void)ReleaseFront(lookEnd);
    if (run_.cancelRequested_ || run_.stop_) TakeBackEarlyRows();
    overBudget = std::chrono::steady_clock::now() >= lookEnd;
  } while (!overBudget && StartRows(total) > 0 && !run_.cancelRequested_ && !run_.stop_);
  if (overBudget) Wake();
  ShowSitesInProgress();
  if (rows_.empty() && (next_ >= total || run_.cancelRequested_ || run_.stop_)) {
    run_.display_.sitesInProgress.clear();
    return false;
  }
  return true;
}

void RunLanes::Skip(const std::string& site) {
  Row* chosen = nullptr;
  for (auto& row : rows_) {
    if (!InProgress(*row) || row->done) continue;
    if (!chosen) chosen = row.get();  // the oldest in progress
    if (!site.empty() && row->job->Engine().name == site) {
      chosen = row.get();
      break;
    }
  }
  if (chosen) chosen->job->RequestSkip(false);
}

void RunLanes::Cancel() {
  for (auto& row : rows_)
    if (row->job && !row->done) row->job->RequestCancel(false);
}

void RunLanes::Wake() {
  {
    const std::lock_guard lock(wakeMutex_);
    woken_ = true;
  }
  wakeUp_.notify_one();
  if (wakeCaller_) wakeCaller_();
}

bool RunLanes::InProgress(const Row& row) {
  return row.job && (!row.early || row.started);
}

std::size_t RunLanes::Running() const {
  return static_cast<std::size_t>(std::count_if(
      rows_.begin(), rows_.end(), [](const auto& row) { return InProgress(*row) && !row->ended; }));
}

std::size_t RunLanes::EarlyWaiting() const {
  return static_cast<std::size_t>(std::count_if(rows_.begin(), rows_.end(), [](const auto& row) {
    return row->job && row->early && !row->started;
  }));
}

bool RunLanes::FtpServerBusy(const std::string& server) const {
  if (server.empty()) return false;
  return std::any_of(rows_.begin(), rows_.end(), [&](const auto& row) {
    return row->job && !row->ended && row->ftpServer == server;
  });
}

// Starts the next rows, in list order, while there is room: a row whose FTP server is busy
// waits, and so do the rows after it.
std::size_t RunLanes::StartRows(int total) {
  ReleaseEarlyRows();
  std::size_t taken = 0;
  while (!run_.cancelRequested_ && !run_.stop_ && next_ < total &&
         rows_.size() < lanes_ * kWaitingRowsPerSite) {
    // The next row is read while the lanes are busy: when one comes free, the row starts at
    // once.
    if (!ahead_) ahead_ = ReadRow(next_);
    Row& row = *ahead_;
    if (row.engine) {
      if (FtpServerBusy(row.ftpServer)) break;  // at a later look
      // One site at a time, the next row is handed over early: the lane goes straight on with
      // it when its row ends, without waiting for this thread to book the one before (with
      // several lanes the others keep posting meanwhile, and a row waits for a free lane).
      // (An early row not taken is released above while the lane is free.)
      const bool early = Running() >= lanes_;
      if (early && (lanes_ > 1 || EarlyWaiting() > 0)) break;
      // The list on disk holds the bookings before a row starts, those of the last
      // kSiteListInterval aside: the one write after the bookings of a look covers the rows
      // started after it. A list that cannot be written stops the run before this row.
      if (!early) SaveBookings();
      if (run_.stop_) break;
      Start(row, std::move(*row.engine), std::move(row.texts), early);
    } else {
      row.done = true;
      row.ended = true;
    }
    ++next_;
    rows_.push_back(std::move(ahead_));
    ++taken;
  }
  return taken;
}

std::unique_ptr<RunLanes::Row> RunLanes::ReadRow(int index) {
  auto row = std::make_unique<Row>();
  row->index = index;
  row->siteRow = run_.siteList_.Rows()[static_cast<std::size_t>(index)];
  row->siteRow.P = run_.siteList_.ToPost(row->siteRow);  // a retry posts whatever the marks
  row->engine = run_.EngineSettingsToPost(row->siteRow, row->lookup, row->texts);
  if (row->engine) row->ftpServer = FtpServerKey(*row->engine);
  return row;
}

// texts: the files of the engine's lists and scripts, for the job to read.
void RunLanes::Start(Row& row, SiteEngine engine, std::optional<SiteFiles> texts, bool early) {
  // Only the FTP step (archive, added text file) and a script attachment write work files;
  // one site at a time writes them where the serial run does.
  row.workFolder = run_.paths_.files;
  if (lanes_ > 1 && (engine.USE_FTP_UPLOAD || (engine.USE_EMAIL && engine.EMAIL_ATTACH_SCRIPT))) {
    row.workFolder /= ".tvjob-" + std::to_string(row.index + 1);
    std::error_code ignored;
    fs::remove_all(row.workFolder, ignored);
    fs::create_directories(row.workFolder, ignored);
  }
  row.output = std::make_unique<QueuedJobOutput>([this] { Wake(); });
  JobClients clients = [&]() -> JobClients {
    if (context_.preview) {
      row.preview = std::make_unique<PreviewClients>();
      return row.preview->Clients(row.pump);
    }
    ClientFactory& factory = run_.tools_->clients;
    row.http = factory.NewHttpClient();
    row.ftp = factory.NewFtpClient();
    row.mail = factory.NewMailClient();
    return {*row.http, *row.ftp, *row.mail, row.pump};
  }();
  row.job =
      std::make_unique<SiteJob>(context_, clients, *row.output, row.siteRow, std::move(engine),
                                row.workFolder, run_.cancelRequested_, std::move(texts));
  if (row.preview) row.preview->WriteTo(*row.job);
  row.pump.job = row.job.get();
  row.early = early;
  {
    const std::lock_guard lock(queueMutex_);
    row.mayStart = !early;
    queue_.push_back(&row);
  }
  if (early) return;  // taken by the worker of a lane whose row ends
  queued_.notify_one();
  // A worker for each row in progress, this one included (it is not in rows_ yet), made when
  // first needed: the first rows start at once, and a short run makes no more than it uses.
  if (workers_.size() < std::min(lanes_, Running() + 1)) workers_.emplace_back([this] { Work(); });
}

// The rows handed over early and not taken by a worker start now if a lane is free, as any
// row would.
void RunLanes::ReleaseEarlyRows() {
  for (auto& row : rows_) {
    if (!row->job || !row->early) continue;
    if (!row->started) {
      if (Running() >= lanes_) return;
      SaveBookings();
      if (run_.stop_) return;
      const std::lock_guard lock(queueMutex_);
      row->mayStart = true;
    }
    row->early = false;
    queued_.notify_all();
  }
}

// A run that stops or is cancelled starts no row it handed over early: those no worker took
// are taken back, with the rows after them.
void RunLanes::TakeBackEarlyRows() {
  haltEarlyRows_ = true;
  const std::lock_guard lock(queueMutex_);
  const auto first = std::find_if(rows_.begin(), rows_.end(), [](const auto& row) {
    return row->job && row->early && !row->started;
  });
  if (first == rows_.end()) return;
  queue_.erase(std::remove_if(queue_.begin(), queue_.end(),
                              [](const Row* row) { return row->early && !row->started; }),
               queue_.end());
  next_ = (*first)->index;
  ahead_.reset();
  for (auto row = first; row != rows_.end(); ++row) {
    if ((*row)->workFolder.empty() || (*row)->workFolder == run_.paths_.files) continue;
    std::error_code ignored;
    fs::remove_all((*row)->workFolder, ignored);
  }
  rows_.erase(first, rows_.end());
}

// A worker whose row just ended takes the row handed over early behind it, unless the run's
// thread has something to settle first: the run stops or was cancelled, the row's page could
// not be written, or the row's booking is due to be written at once (the list was last
// written kSiteListInterval ago or more, so the next row waits for that write).
bool RunLanes::MayGoStraightOn(const Row& row) const {
  if (haltEarlyRows_ || run_.cancelRequested_ || row.job->PageFailed()) return false;
  return ListWrittenWithinInterval(std::chrono::steady_clock::now());
}

bool RunLanes::ListWrittenWithinInterval(std::chrono::steady_clock::time_point now) const {
  const std::chrono::steady_clock::rep written = listWrittenAt_.load();
  return written != 0 &&
         now - std::chrono::steady_clock::time_point(std::chrono::steady_clock::duration(written)) <
             kSiteListInterval;
}

// A worker thread: runs the rows handed to it, one after another, until the run ends.
void RunLanes::Work() {
  MarkAsBackgroundThread();
  bool goStraightOn = false;  // the row this worker ran just ended (see MayGoStraightOn)
  while (true) {
    Row* row = nullptr;
    {
      std::unique_lock lock(queueMutex_);
      if (!goStraightOn || queue_.empty() || haltEarlyRows_) {
        queued_.wait(lock,
                     [this] { return closing_ || (!queue_.empty() && queue_.front()->mayStart); });
      }
      if (closing_) return;
      row = queue_.front();
      queue_.pop_front();
      row->mayStart = true;
      row->started = true;
    }
    try {
      row->job->Run();
    } catch (const std::exception& error) {
      row->output->Emit({JobEvent::Kind::RunLog,
                         row->job->Engine().name + " -> error: " + error.what(),
                         {},
                         nullptr});
    }
    goStraightOn = MayGoStraightOn(*row);
    row->done = true;
    Wake();
  }
}

// The row in front says what it has said so far; each finished one is booked and the next
// comes to the front. How many rows came to their end.
std::size_t RunLanes::ReleaseFront(std::chrono::steady_clock::time_point lookEnd) {
  std::size_t ended = 0;
  while (!rows_.empty() && (ended == 0 || std::chrono::steady_clock::now() < lookEnd)) {
    Row& row = *rows_.front();
    if (!row.begun) Begin(row);
    const bool finished = row.ended;  // seen before the lines are taken: none comes after them
    if (row.job) {
      for (const JobEvent& event : row.output->Take()) run_.ApplyJobEvent(event);
      ShowFrontProgress(row);
    }
    if (!finished) break;
    if (row.job) {
      run_.FinishRow(row.index, *row.job);
      if (row.job->SiteOk()) unsavedBookings_ = true;
      if (row.workFolder != run_.paths_.files) {
        std::error_code ignored;
        fs::remove_all(row.workFolder, ignored);
      }
    } else if (row.siteRow.P) {
      run_.NoteRowNotPosted(row.siteRow, row.lookup);
    }
    rows_.pop_front();
    ++ended;
  }
  SaveBookings();
  return ended;
}

// The site list with the bookings so far, written once for all the rows booked in a look,
// and not again within kSiteListInterval: the next look writes what came meanwhile.
void RunLanes::SaveBookings() {
  if (!unsavedBookings_) return;
  const auto now = std::chrono::steady_clock::now();
  if (ListWrittenWithinInterval(now)) return;
  unsavedBookings_ = false;
  listWrittenAt_ = now.time_since_epoch().count();
  (void)run_.SaveSiteList(Durability::Replaced);  // a failure stops the run
}

// As the serial run shows a row when it starts it.
void RunLanes::Begin(Row& row) {
  row.begun = true;
  run_.siteList_.SetPostingRow(row.index);
  run_.ShowIdle();
  run_.LampsOff();
  if (!row.job) return;
  const std::string& site = row.job->Engine().name;
  run_.display_.currentSite = site;
  run_.Show();
}

void RunLanes::ShowFrontProgress(Row& row) {
  SiteProgress latest = row.output->Latest();
  if (latest.site.empty()) return;  // it has not shown anything yet
  if (latest == row.shown) return;
  row.shown = latest;
  run_.ApplyJobEvent({JobEvent::Kind::Progress, {}, std::move(latest), nullptr});
}

void RunLanes::ShowSitesInProgress() {
  // One site at a time shows as the serial run shows it: in the status lines only.
  if (lanes_ == 1) return;
  std::vector<SiteInProgress> sites;
  for (const auto& row : rows_) {
    if (!InProgress(*row) || row->done) continue;
    const SiteProgress progress = row->output->Latest();
    sites.push_back({row->job->Engine().name, progress.step ? progress.step : "", progress.bytes});
  }
  if (sites == run_.display_.sitesInProgress) return;
  run_.display_.sitesInProgress = std::move(sites);
  run_.Show();
}

}  // namespace tavrisk
