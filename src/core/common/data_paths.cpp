/*
 * Derives each path from the one home by joining names only: nothing is created or checked on
 * disk, and updates lies inside sites.
 */
#include "common/data_paths.hpp"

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

}  // namespace tavrisk
