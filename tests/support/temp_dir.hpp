#pragma once
// A fresh folder for one test, removed with everything in it afterwards.

#include <filesystem>
#include <string>

namespace tavrisk::testing {

class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  [[nodiscard]] const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// Writes bytes to a file, making its folder; for fixtures.
void WriteBytes(const std::filesystem::path& path, const std::string& bytes);
// The whole file, or "<missing>" when it does not exist.
[[nodiscard]] std::string ReadBytes(const std::filesystem::path& path);

}  // namespace tavrisk::testing
