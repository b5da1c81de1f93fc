// The data home's lock: it nests within a process, refuses while another holds it (naming the
// holder), and a save of the desktop's that meets a held home says so and writes nothing.

#include "common/data_home_lock.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "app/workspace.hpp"
#include "support/scripted_prompter.hpp"
#include "support/temp_dir.hpp"

namespace tavrisk {
namespace {

namespace fs = std::filesystem;
using testing::ReadBytes;
using testing::ScriptedPrompter;
using testing::TempDir;
using testing::WriteBytes;

// Another program holding the home: its own descriptor of the lock file, locked, with its
// record.
class OtherHolder {
 public:
  OtherHolder(const fs::path& home, const std::string& record) {
    fd_ = ::open((home / DataHomeLock::kFileName).c_str(), O_RDWR | O_CREAT, 0644);
    EXPECT_EQ(::flock(fd_, LOCK_EX | LOCK_NB), 0);
    EXPECT_EQ(::ftruncate(fd_, 0), 0);
    EXPECT_EQ(::pwrite(fd_, record.data(), record.size(), 0), static_cast<ssize_t>(record.size()));
  }
  ~OtherHolder() { ::close(fd_); }
  OtherHolder(const OtherHolder&) = delete;
  OtherHolder& operator=(const OtherHolder&) = delete;

 private:
  int fd_ = -1;
};

std::string LocalClock(std::time_t when) {
  std::tm local{};
  localtime_r(&when, &local);
  char text[16];
  std::strftime(text, sizeof text, "%H:%M", &local);
  return text;
}

TEST(DataHomeLock, NestsWithinAProcessAndSaysWhoHoldsIt) {
  const TempDir dir;
  {
    const DataHomeLock outer(dir.path(), "a submission run of My App");
    const DataHomeLock inner(dir.path() / "." / "", "a save of the site list", {});
    const std::string record = ReadBytes(dir.path() / DataHomeLock::kFileName);
    EXPECT_EQ(record.substr(0, record.find('\n')), "a submission run of My App");
    EXPECT_NE(record.find("\n" + std::to_string(::getpid()) + "\n"), std::string::npos);
  }
  const std::time_t since = 1766153400;  // any time: shown as the clock of this machine
  const OtherHolder other(dir.path(), "a preview of Zeta\n4242\n" + std::to_string(since) + "\n");
  try {
    const DataHomeLock refused(dir.path(), "a data file update", std::chrono::milliseconds(100));
    FAIL() << "taken while another holds it";
  } catch (const DataHomeBusy& busy) {
    EXPECT_EQ(std::string(busy.what()),
              "The data home is in use by a preview of Zeta (pid 4242, since " + LocalClock(since) +
                  ").");
  }
}

TEST(DataHomeLock, ADesktopSaveOfAHeldHomeSaysWhyAndWritesNothing) {
  const TempDir dir;
  const fs::path home = dir.path() / "home";
  fs::create_directories(home);
  WriteBytes(home / "settings.dat", "[SETTINGS]\r\nSMTP=old.example\r\n");
  ScriptedPrompter prompter;
  const FixedClock clock{DateTime{1999, 3, 7, 14, 5, 9, 7}};
  Workspace ws(home, UserStore(dir.path() / "store"), prompter, clock, nullptr);
  ASSERT_TRUE(ws.LoadStartupData());
  const OtherHolder other(home, "a submission run of My App\n4242\n1766153400\n");
  Settings changed = ws.Config().Values();
  changed.SMTP = "new.example";
  EXPECT_FALSE(ws.Config().ApplyDialog(changed));
  ASSERT_FALSE(prompter.log.empty());
  EXPECT_TRUE(prompter.log.back().starts_with(
      "error: The data home is in use by a submission run of My App (pid 4242, since "))
      << prompter.log.back();
  EXPECT_EQ(ReadBytes(home / "settings.dat"), "[SETTINGS]\r\nSMTP=old.example\r\n");
}

}  // namespace
}  // namespace tavrisk
