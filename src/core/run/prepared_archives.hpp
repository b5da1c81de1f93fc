#pragma once
// The archives the FTP uploads of a run send, each prepared once for every site that sends it
// as it is: the application's file zipped under a name, or a copy of a ready zip. Rows posted
// at once ask for the same archive together; the first builds it, the others wait for it.
// After the run the archives are left in the files folder under their names.

#include <filesystem>
#include <future>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace tavrisk {

class PreparedArchives {
 public:
  // folder is made when the first archive is built and removed with this object.
  explicit PreparedArchives(std::filesystem::path folder);
  ~PreparedArchives();
  PreparedArchives(const PreparedArchives&) = delete;
  PreparedArchives& operator=(const PreparedArchives&) = delete;

  // The folder the archives are left in after the run: the one holding folder.
  [[nodiscard]] std::filesystem::path LeftIn() const { return folder_.parent_path(); }
  // Where the archive of that name is (or will be).
  [[nodiscard]] std::filesystem::path PathOf(const std::string& zipName) const;
  // The archive of that name made from source: zipped, or copied when source is a ready zip.
  // Built by the first caller; every later caller gets the same file, or the same error
  // (thrown) when the build failed.
  std::filesystem::path Get(const std::string& zipName, const std::filesystem::path& source,
                            bool readyZip);
  // Each archive that was built is moved into folder under its name, over a file of that name,
  // unless that file is the archive's own source (the application's file is that very zip).
  // The problems, a line each: "The archive NAME could not be left in FOLDER: REASON".
  [[nodiscard]] std::vector<std::string> MoveInto(const std::filesystem::path& folder);
  // How many archives were built (for the run's own checks).
  [[nodiscard]] int Builds() const;

 private:
  const std::filesystem::path folder_;
  mutable std::mutex mutex_;
  struct Archive {
    std::shared_future<std::filesystem::path> built;
    std::filesystem::path source;
  };
  std::map<std::string, Archive> archives_;
  int builds_ = 0;
};

}  // namespace tavrisk
