#pragma once
// The small example catalogue the program ships: a few site engines that point nowhere real,
// put into a new data home so a first start has sites to look at. The maker's update archive
// replaces it.

#include "common/data_paths.hpp"

namespace tavrisk {

// Writes the example engines, their category lists and then "Sites.dat" when the home has no
// catalogue yet (neither "Sites.dat" nor "User_Sites.dat"); an existing catalogue is never
// touched. Returns the number of files written.
[[nodiscard]] int InstallExampleCatalogue(const DataPaths& paths);

}  // namespace tavrisk
