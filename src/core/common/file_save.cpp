// Writing a file whole, as careful savers do: the new bytes go to a temporary file beside the
// target and only then replace the old file in one rename, so a crash or a full disk leaves
// either the old file or the new one, never a mix. A durable write also waits until the bytes
// and the rename are on the disk.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "common/folder_index.hpp"
#include "common/text_file.hpp"
#include "common/unique_fd.hpp"

namespace tavrisk {

namespace {

// As many links as the system itself follows before it reports a loop.
constexpr int kMaxLinkHops = 40;
// Room for the temporary file's dot and random suffix within the longest file name.
constexpr std::size_t kMaxTemporaryStemBytes = 200;
// Between the file's name and mkstemp's six characters: only our temporaries carry it.
constexpr const char* kTemporaryMark = ".tvtmp-";

// The file a name finally stands for: a symbolic link is followed to its target, link after
// link, so the link itself stays. nullopt with errno set when the chain cannot be followed.
std::optional<fs::path> FinalTarget(const fs::path& path) {
  fs::path current = path;
  for (int hop = 0; hop < kMaxLinkHops; ++hop) {
    std::error_code error;
    if (!fs::is_symlink(fs::symlink_status(current, error))) return current;
    const fs::path target = fs::read_symlink(current, error);
    if (error) {
      errno = error.value();
      return std::nullopt;
    }
    current = target.is_absolute() ? target : current.parent_path() / target;
  }
  errno = ELOOP;
  return std::nullopt;
}

fs::path FolderOf(const fs::path& file) {
  return file.has_parent_path() ? file.parent_path() : fs::path(".");
}

mode_t ReadUmask() {
  // umask() can only be read by changing it, which races with other threads creating files.
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("Umask:", 0) == 0)
      return static_cast<mode_t>(std::strtol(line.c_str() + 6, nullptr, 8));
  const mode_t mask = ::umask(0077);
  ::umask(mask);
  return mask;
}

// The program never changes its umask: read once.
mode_t CurrentUmask() {
  static const mode_t mask = ReadUmask();
  return mask;
}

// An existing file keeps its permissions; a new one gets what its kind calls for.
mode_t PermissionsFor(const fs::path& target, NewFileMode mode) {
  struct stat info {};
  if (::stat(target.c_str(), &info) == 0) return info.st_mode & 0777;
  if (mode == NewFileMode::Private) return 0600;
  return 0666 & ~CurrentUmask();
}

bool WriteAll(int fd, std::string_view bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) {
      errno = EIO;
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// The temporary file, removed again unless it became the file.
class TemporaryFile {
 public:
  explicit TemporaryFile(const fs::path& target)
      : name_((FolderOf(target) /
               ("." + target.filename().string().substr(0, kMaxTemporaryStemBytes) +
                kTemporaryMark + "XXXXXX"))
                  .string()),
        fd_(::mkostemp(name_.data(), O_CLOEXEC)),  // made 0600: nobody reads it meanwhile
        created_(fd_.valid()) {}
  ~TemporaryFile() {
    if (created_ && !kept_) ::unlink(name_.c_str());
  }
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  [[nodiscard]] int fd() const { return fd_.get(); }
  [[nodiscard]] bool valid() const { return fd_.valid(); }
  [[nodiscard]] bool Close() { return fd_.Close(); }
  [[nodiscard]] bool RenameTo(const fs::path& target) {
    if (::rename(name_.c_str(), target.c_str()) != 0) return false;
    kept_ = true;
    return true;
  }

 private:
  std::string name_;
  UniqueFd fd_;
  bool created_;
  bool kept_ = false;
};

// ".NAME.tvtmp-XXXXXX": the name of a temporary of ours, NAME being the file it was made for.
std::optional<std::string> TemporaryStem(const std::string& name) {
  constexpr std::size_t kRandom = 6;
  const std::string_view mark = kTemporaryMark;
  if (name.size() < 2 + mark.size() + kRandom || name.front() != '.') return std::nullopt;
  const std::size_t markAt = name.size() - kRandom - mark.size();
  if (name.compare(markAt, mark.size(), mark) != 0) return std::nullopt;
  for (std::size_t i = name.size() - kRandom; i < name.size(); ++i)
    if (!std::isalnum(static_cast<unsigned char>(name[i]))) return std::nullopt;
  return name.substr(1, markAt - 1);
}

// The rename is on disk only once the folder is.
bool SyncFolder(const fs::path& folder) {
  const UniqueFd fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!fd.valid()) return false;
  // Some file systems cannot sync a folder; there is nothing more to do on them.
  return ::fsync(fd.get()) == 0 || errno == EINVAL;
}

}  // namespace

void WriteFileWhole(const fs::path& path, std::string_view bytes, NewFileMode mode,
                    Durability durability) {
  const bool durable = durability == Durability::Durable;
  const auto fail = [&path]() { return FileWriteError(path, errno); };
  const std::optional<fs::path> target = FinalTarget(path);
  if (!target) throw fail();
  TemporaryFile temp(*target);
  if (!temp.valid()) throw fail();
  if (::fchmod(temp.fd(), PermissionsFor(*target, mode)) != 0) throw fail();
  if (!WriteAll(temp.fd(), bytes) || (durable && ::fsync(temp.fd()) != 0) || !temp.Close())
    throw fail();
  if (!temp.RenameTo(*target)) throw fail();
  if (durable && !SyncFolder(FolderOf(*target))) throw fail();
}

bool WriteNewFile(const fs::path& path, std::string_view bytes, NewFileMode mode) {
  // With O_EXCL a name that is taken in any way, a dangling link too, is not opened; the
  // kernel applies the umask as it does for a new file written whole.
  UniqueFd fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
                     mode == NewFileMode::Private ? 0600 : 0666));
  if (!fd.valid()) {
    if (errno == EEXIST) return false;
    throw FileWriteError(path, errno);
  }
  if (!WriteAll(fd.get(), bytes) || !fd.Close()) {
    const int error = errno;
    ::unlink(path.c_str());
    throw FileWriteError(path, error);
  }
  return true;
}

std::size_t RemoveStaleTemporaries(const fs::path& folder) {
  constexpr auto kStaleAfter = std::chrono::minutes(10);
  const auto now = fs::file_time_type::clock::now();
  std::size_t removed = 0;
  std::vector<fs::path> candidates;
  // Our temporaries are hidden files: the thousands of others are passed over by name alone.
  VisitFolderNames(folder, [&](std::string_view name) {
    if (name.size() > 1 && name[0] == '.' && name.find(kTemporaryMark) != std::string_view::npos)
      candidates.push_back(folder / name);
    return true;
  });
  for (const fs::path& path : candidates) {
    const std::optional<std::string> stem = TemporaryStem(path.filename().string());
    if (!stem || stem->empty() || stem->size() >= kMaxTemporaryStemBytes) continue;
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != ::getuid() ||
        (info.st_mode & (S_IRWXG | S_IRWXO)) != 0)
      continue;
    std::error_code ignored;
    // Only beside the file it was made for: a user's own ".name.backup" has none.
    if (!fs::is_regular_file(folder / *stem, ignored)) continue;
    const auto written = fs::last_write_time(path, ignored);
    if (ignored || now - written < kStaleAfter) continue;
    if (fs::remove(path, ignored)) ++removed;
  }
  return removed;
}

void SyncFileSystemOf(const fs::path& path) {
  const UniqueFd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (!fd.valid() || ::syncfs(fd.get()) != 0) throw FileWriteError(path, errno);
}

}  // namespace tavrisk
