/*
 * Gives a new data home its folders and example catalogue; failures in either step are swallowed,
 * so true means only that the home was new, not that it was filled.
 */
#include "app/first_start.hpp"

#include <exception>
#include <system_error>

#include "common/data_home.hpp"
#include "common/data_paths.hpp"
#include "engines/example_catalogue.hpp"

namespace tavrisk {

bool PrepareDataHome(const std::filesystem::path& home) {
  if (!IsNewDataHome(home)) return false;
  const DataPaths paths = DataPaths::ForHome(home);
  std::error_code error;
  std::filesystem::create_directories(paths.sites, error);
  std::filesystem::create_directories(paths.cat, error);
  try {
    (void)InstallExampleCatalogue(paths);
  } catch (const std::exception&) {
  }
  return true;
}

}  // namespace tavrisk
