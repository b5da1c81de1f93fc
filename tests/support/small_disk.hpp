#pragma once
// A small file system (tmpfs) mounted over a folder of a test's data home, which the test can
// fill to the last byte: a full disk as the program meets it. Mounting needs root (the CI
// runs the tests as root); where it is not permitted, Problem() says why and the test skips.

#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>

#include "support/temp_dir.hpp"

namespace tavrisk::testing {

class SmallDisk {
 public:
  // The files the folder holds are copied onto the new file system.
  explicit SmallDisk(std::filesystem::path folder) : folder_(std::move(folder)) {
    namespace fs = std::filesystem;
    std::map<fs::path, std::string> files;
    std::error_code error;
    fs::create_directories(folder_, error);
    for (const auto& entry : fs::recursive_directory_iterator(folder_, error))
      if (entry.is_regular_file())
        files[fs::relative(entry.path(), folder_)] = ReadBytes(entry.path());
    if (::mount("tmpfs", folder_.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, "size=1m,mode=0755") !=
        0) {
      problem_ = "cannot mount a small file system on " + folder_.string() + " (" +
                 std::strerror(errno) + "); the full-disk tests need root";
      return;
    }
    mounted_ = true;
    for (const auto& [name, bytes] : files) WriteBytes(folder_ / name, bytes);
  }
  ~SmallDisk() {
    if (mounted_) ::umount2(folder_.c_str(), MNT_DETACH);
  }
  SmallDisk(const SmallDisk&) = delete;
  SmallDisk& operator=(const SmallDisk&) = delete;

  [[nodiscard]] bool Mounted() const { return mounted_; }
  [[nodiscard]] const std::string& Problem() const { return problem_; }

  // Writes a file until no byte more fits.
  void Fill() {
    const std::string filler = (folder_ / ".filler").string();
    const int fd = ::open(filler.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (fd < 0) return;
    const std::string chunk(4096, 'f');
    while (::write(fd, chunk.data(), chunk.size()) > 0) {
    }
    while (::write(fd, chunk.data(), 1) > 0) {
    }
    ::close(fd);
  }

 private:
  std::filesystem::path folder_;
  bool mounted_ = false;
  std::string problem_;
};

}  // namespace tavrisk::testing
