// Writing a file whole, as careful savers do: the new bytes go to a temporary file beside the
// target and only then replace the old file in one rename, so a crash or a full disk leaves
// either the old file or the new one, never a mix. A durable write also waits until the bytes
// and the rename are on the disk.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <optional>

#include "common/text_file.hpp"
#include "common/unique_fd.hpp"

namespace tavrisk {

namespace {

// As many links as the system itself follows before it reports a loop.
constexpr int kMaxLinkHops = 40;
// Room for the temporary file's dot and random suffix within the longest file name.
constexpr std::size_t kMaxTemporaryStemBytes = 200;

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

mode_t CurrentUmask() {
  // umask() can only be read by changing it, which races with other threads creating files.
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("Umask:", 0) == 0)
      return static_cast<mode_t>(std::strtol(line.c_str() + 6, nullptr, 8));
  const mode_t mask = ::umask(0077);
  ::umask(mask);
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
               ("." + target.filename().string().substr(0, kMaxTemporaryStemBytes) + ".XXXXXX"))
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

void SyncFileSystemOf(const fs::path& path) {
  const UniqueFd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (!fd.valid() || ::syncfs(fd.get()) != 0) throw FileWriteError(path, errno);
}

}  // namespace tavrisk
