#include "common/data_paths.hpp"

#include <cstdlib>
#include <system_error>

namespace tavrisk {

namespace fs = std::filesystem;

DataPaths DataPaths::ForHome(const fs::path& home) {
  DataPaths paths;
  paths.program = home;
  paths.data = home / "data";
  paths.companies = home / "companies";
  paths.cat = home / "cat";
  paths.sites = home / "sites";
  paths.updates = home / "sites" / "updates";
  paths.files = home / "files";
  paths.reports = home / "reports";
  paths.images = home / "images";
  return paths;
}

fs::path DefaultDataHome(const char* argv0) {
  if (const char* home = std::getenv("TAVRISK_HOME"); home && *home) return fs::path(home);
  std::error_code error;
  fs::path exe = fs::read_symlink("/proc/self/exe", error);
  if (error && argv0) exe = fs::absolute(argv0, error);
  return exe.parent_path();
}

}  // namespace tavrisk
