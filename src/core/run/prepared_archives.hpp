#pragma once
// The archives the FTP uploads of a run send, each prepared once for every site that sends it
// as it is: the application's file zipped under a name, or a copy of a ready zip. Rows posted
// at once ask for the same archive together; the first builds it, the others wait for it.

#include <filesystem>
#include <future>
#include <map>
#include <mutex>
#include <string>

namespace tavrisk {

class PreparedArchives {
 public:
  // folder is made when the first archive is built and removed with this object.
  explicit PreparedArchives(std::filesystem::path folder);
  ~PreparedArchives();
  PreparedArchives(const PreparedArchives&) = delete;
  PreparedArchives& operator=(const PreparedArchives&) = delete;

  // Where the archive of that name is (or will be).
  [[nodiscard]] std::filesystem::path PathOf(const std::string& zipName) const;
  // The archive of that name made from source: zipped, or copied when source is a ready zip.
  // Built by the first caller; every later caller gets the same file, or the same error
  // (thrown) when the build failed.
  std::filesystem::path Get(const std::string& zipName, const std::filesystem::path& source,
                            bool readyZip);
  // How many archives were built (for the run's own checks).
  [[nodiscard]] int Builds() const;

 private:
  const std::filesystem::path folder_;
  mutable std::mutex mutex_;
  std::map<std::string, std::shared_future<std::filesystem::path>> archives_;
  int builds_ = 0;
};

}  // namespace tavrisk
