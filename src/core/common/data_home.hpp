#pragma once
// Where the data home is: the folder named by TAVRISK_HOME, the program's own folder (the
// portable layout), or the per-user folder of an installed program.

#include <filesystem>
#include <string>

namespace tavrisk {

enum class DataHomeSource {
  Environment,  // TAVRISK_HOME
  Portable,     // beside the program file
  PerUser,      // $XDG_DATA_HOME/tavrisk: the program is installed or its folder is read-only
};

struct DataHome {
  std::filesystem::path folder;
  DataHomeSource source = DataHomeSource::Portable;
};

// What the choice depends on, read from the environment and the file system by FindDataHome.
struct DataHomeInputs {
  std::filesystem::path programFolder;
  bool programFolderWritable = true;
  // The program lies in an installed tree (<prefix>/bin beside <prefix>/share/tavrisk).
  bool installed = false;
  std::string tavriskHome;  // TAVRISK_HOME, empty when unset
  std::string xdgDataHome;  // XDG_DATA_HOME, empty when unset
  std::string userHome;     // HOME
};

[[nodiscard]] DataHome ChooseDataHome(const DataHomeInputs& inputs);
[[nodiscard]] DataHome FindDataHome(const char* argv0);

// One line for the log: the folder and why it was chosen.
[[nodiscard]] std::string DescribeDataHome(const DataHome& home);

// A folder that does not exist yet or holds nothing: the program starts there for the first
// time.
[[nodiscard]] bool IsNewDataHome(const std::filesystem::path& folder);

}  // namespace tavrisk
