#include "common/data_home_lock.hpp"
#include "common/user_text.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <map>
#include <mutex>
#include <string_view>
#include <thread>

namespace tavrisk {

namespace {

constexpr std::chrono::milliseconds kRetryStep{50};
constexpr std::size_t kMaxHolderBytes = 4096;

struct Held {
  int fd = -1;
  int count = 0;
};

// The homes this process holds, by the home's path: the lock nests within a process (an
// flock on a second descriptor of the same file would wait for this process itself).
std::mutex& HeldMutex() {
  static std::mutex mutex;
  return mutex;
}
std::map<std::string, Held>& HeldHomes() {
  static std::map<std::string, Held> homes;
  return homes;
}

// The home's full path, however it was named: a run inside a command that holds the lock
// names the home its own way. Called with HeldMutex held; remembered, since a run asks often.
std::string HomeKey(const std::filesystem::path& home) {
  static std::map<std::string, std::string> known;
  const auto found = known.find(home.string());
  if (found != known.end()) return found->second;
  std::error_code error;
  const std::filesystem::path canonical = std::filesystem::weakly_canonical(home, error);
  return known[home.string()] = (error ? home : canonical).string();
}

// "activity\npid\nseconds since 1970\n", written by the holder once it has the lock.
void WriteHolder(int fd, const std::string& activity) {
  const std::string record = activity + "\n" + std::to_string(::getpid()) + "\n" +
                             std::to_string(static_cast<long long>(std::time(nullptr))) + "\n";
  if (::ftruncate(fd, 0) != 0) return;  // who holds it is only for the message
  std::size_t written = 0;
  while (written < record.size()) {
    const ssize_t n =
        ::pwrite(fd, record.data() + written, record.size() - written, static_cast<off_t>(written));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    written += static_cast<std::size_t>(n);
  }
}

std::string BusyText(int fd) {
  char buffer[kMaxHolderBytes];
  const ssize_t n = ::pread(fd, buffer, sizeof buffer, 0);
  const std::string_view record(buffer, n > 0 ? static_cast<std::size_t>(n) : 0);
  const std::size_t first = record.find('\n');
  const std::size_t second =
      first == std::string_view::npos ? std::string_view::npos : record.find('\n', first + 1);
  const std::size_t third =
      second == std::string_view::npos ? std::string_view::npos : record.find('\n', second + 1);
  if (third == std::string_view::npos || first == 0)
    return UserText("The data home is in use by another Tavrisk process.");
  const std::string activity(record.substr(0, first));
  const std::string pid(record.substr(first + 1, second - first - 1));
  const std::time_t since =
      static_cast<std::time_t>(std::atoll(std::string(record.substr(second + 1)).c_str()));
  std::tm local{};
  char clock[16] = "?";
  if (::localtime_r(&since, &local) != nullptr) std::strftime(clock, sizeof clock, "%H:%M", &local);
  return FillText(UserText("The data home is in use by %1 (pid %2, since %3)."),
                  {activity, pid, clock});
}

}  // namespace

DataHomeLock::DataHomeLock(const std::filesystem::path& home, const std::string& activity,
                           std::chrono::milliseconds wait) {
  const std::lock_guard guard(HeldMutex());
  key_ = HomeKey(home);
  Held& held = HeldHomes()[key_];
  if (held.count > 0) {
    ++held.count;
    return;
  }
  const std::filesystem::path file = home / kFileName;
  const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
  if (fd < 0) {
    const int error = errno;
    HeldHomes().erase(key_);
    throw std::runtime_error(FillText(UserText("Unable to lock the data home with the file %1: %2"),
                                      {file.string(), std::strerror(error)}));
  }
  const auto until = std::chrono::steady_clock::now() + wait;
  while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    if ((errno != EWOULDBLOCK && errno != EINTR) || std::chrono::steady_clock::now() >= until) {
      const std::string text = BusyText(fd);
      ::close(fd);
      HeldHomes().erase(key_);
      throw DataHomeBusy(text);
    }
    std::this_thread::sleep_for(kRetryStep);
  }
  WriteHolder(fd, activity);
  held.fd = fd;
  held.count = 1;
}

DataHomeLock::~DataHomeLock() {
  const std::lock_guard guard(HeldMutex());
  const auto found = HeldHomes().find(key_);
  if (found == HeldHomes().end() || --found->second.count > 0) return;
  // What is left in the file is written over by the next holder before anyone reads it.
  ::close(found->second.fd);  // releases the lock
  HeldHomes().erase(found);
}

}  // namespace tavrisk
