#pragma once
// One writer per data home. Two processes writing one home lose each other's work (a run's
// bookings written over by another run, a mark, a preview emptying the run's work files), so
// everything that writes (a run, a preview, an update, a change of marks or settings) holds
// the home's lock while it works: an flock on a file in the home, which the kernel releases
// when the process ends however it ends, so a crash never leaves the home locked. The file
// also says who holds it, for the message the next writer shows. Within one process the lock
// nests: a run started by a command that holds it already takes nothing more.

#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace tavrisk {

// The home is held by another process: what() names it ("The data home is in use by a
// submission run of My App (pid 1234, since 14:02).").
class DataHomeBusy : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// How long a second writer waits for the first before it gives up.
inline constexpr std::chrono::milliseconds kDataHomeLockWait{3000};

class DataHomeLock {
 public:
  // Takes the lock of the home for activity ("a submission run of My App"), waiting up to
  // wait while another process holds it. Throws DataHomeBusy when it stays held, a
  // std::runtime_error naming the file when the lock file cannot be made.
  DataHomeLock(const std::filesystem::path& home, const std::string& activity,
               std::chrono::milliseconds wait = kDataHomeLockWait);
  ~DataHomeLock();
  DataHomeLock(const DataHomeLock&) = delete;
  DataHomeLock& operator=(const DataHomeLock&) = delete;

  // The lock file's name in the home.
  static constexpr const char* kFileName = ".tavrisk.lock";

 private:
  std::string key_;  // the home as this process knows it
};

}  // namespace tavrisk
