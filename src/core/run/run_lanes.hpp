#pragma once
// The lanes of a submission run: the rows of the site list go through them in list order, each
// row's job on a thread of its own with clients of its own, at most as many at once as the run
// has lanes (one lane posts one site at a time). The lanes keep at most one job per FTP server,
// let each job's lines through once every earlier row has finished (the row in front live),
// book the rows in list order and write the site list at a steady pace: a booking after a
// quiet spell at once, otherwise at most every 100 ms, and whatever is left at the end.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "common/settings.hpp"
#include "run/prepared_archives.hpp"
#include "run/site_job.hpp"

namespace tavrisk {

class SubmissionRun;

class RunLanes {
 public:
  // How long a caller waits for news between looks when no job has anything to say: the
  // window's own events (and the command line's Ctrl-C) are handled at least this often.
  static constexpr std::chrono::milliseconds kLookInterval{20};

  // The run must be begun; its tools stay lent for the lanes' length.
  RunLanes(SubmissionRun& run, int lanes);
  // Whatever ended the run early, no job outlives the lanes: the rows in progress are
  // cancelled, those not begun are dropped.
  ~RunLanes();
  RunLanes(const RunLanes&) = delete;
  RunLanes& operator=(const RunLanes&) = delete;

  // Starts what may start, shows and books what the jobs have done; never waits. False once
  // every row is over.
  [[nodiscard]] bool Look();
  // Waits until a job has news, at most for the interval.
  void WaitForNews(std::chrono::milliseconds interval);
  // After the last look of a run that sent something: each archive built for it is left in
  // the files folder under its own name (where an upload one at a time has always left it).
  // The names that could not be left there, with the reason.
  [[nodiscard]] std::vector<std::string> LeaveArchivesInFilesFolder();

  // The site named (the oldest in progress when none is named or it is not in progress) is
  // abandoned; Cancel stops every row in progress after its step.
  void Skip(const std::string& site);
  void Cancel();

 private:
  struct Row;
  class StartOfRunProfiles;

  void Wake();
  // Handed to a worker, or to start when a lane is free (not held back as an early row).
  [[nodiscard]] static bool InProgress(const Row& row);
  [[nodiscard]] std::size_t Running() const;
  [[nodiscard]] std::size_t EarlyWaiting() const;
  void ReleaseEarlyRows();
  void TakeBackEarlyRows();
  [[nodiscard]] bool MayGoStraightOn(const Row& row) const;
  // SaveBookings wrote the list less than kSiteListInterval before now.
  [[nodiscard]] bool ListWrittenWithinInterval(std::chrono::steady_clock::time_point now) const;
  [[nodiscard]] bool FtpServerBusy(const std::string& server) const;
  // Starts the next rows, in list order, while there is room: a row whose FTP server is busy
  // waits, and so do the rows after it. How many rows were taken.
  std::size_t StartRows(int total);
  // The row of the list at index with its site engine read.
  [[nodiscard]] std::unique_ptr<Row> ReadRow(int index);
  void Start(Row& row, SiteEngine engine, std::optional<SiteFiles> texts, bool early);
  void Work();
  // The row in front says what it has said so far; each finished one is booked and the next
  // comes to the front, until lookEnd (one row at least). How many rows came to their end.
  std::size_t ReleaseFront(std::chrono::steady_clock::time_point lookEnd);
  void SaveBookings();
  void Begin(Row& row);
  void ShowFrontProgress(Row& row);
  void ShowSitesInProgress();

  SubmissionRun& run_;
  const std::size_t lanes_;
  const Settings settings_;
  const std::unique_ptr<StartOfRunProfiles> profiles_;
  // The archives the uploads send, built once for every row that sends them as they are.
  PreparedArchives archives_;
  const JobContext context_;
  std::deque<std::unique_ptr<Row>> rows_;  // in list order: the front is the oldest
  std::unique_ptr<Row> ahead_;             // the next row, read and not started yet
  int next_ = 0;                           // the next row of the list to start
  bool unsavedBookings_ = false;           // a row was booked since the site list was last written
  // When SaveBookings last wrote the site list (steady clock ticks; 0: not yet), read by the
  // workers too.
  std::atomic<std::chrono::steady_clock::rep> listWrittenAt_ = 0;
  std::atomic<bool> haltEarlyRows_ = false;  // the run stops: no early row starts
  std::mutex wakeMutex_;
  std::condition_variable wakeUp_;
  bool woken_ = false;
  // The rows started and not yet taken by a worker, and the workers.
  std::mutex queueMutex_;
  std::condition_variable queued_;
  std::deque<Row*> queue_;
  bool closing_ = false;
  std::vector<std::thread> workers_;
  const std::function<void()> wakeCaller_;  // a caller driving the run hears of news
};

}  // namespace tavrisk
