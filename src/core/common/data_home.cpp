/*
 * Settles which folder holds the program's data. FindDataHome gathers the facts from the
 * environment and the file system, then hands them to ChooseDataHome, which decides from those
 * inputs alone and reads nothing itself. DescribeDataHome words the outcome.
 */
#include "common/data_home.hpp"

#include <unistd.h>

#include <cstdlib>
#include <system_error>

namespace tavrisk {

namespace fs = std::filesystem;

namespace {

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

fs::path ProgramFolder(const char* argv0) {
  std::error_code error;
  // The link names the running binary even when the shell found it through PATH; argv0 serves only
  // when the link cannot be read.
  fs::path exe = fs::read_symlink("/proc/self/exe", error);
  if (error && argv0) exe = fs::absolute(argv0, error);
  return exe.parent_path();
}

}  // namespace

DataHome ChooseDataHome(const DataHomeInputs& inputs) {
  if (!inputs.tavriskHome.empty())
    return {fs::path(inputs.tavriskHome), DataHomeSource::Environment};
  // Being installed outweighs write access: root can write to /usr/bin, yet with
  // /usr/share/tavrisk present the data goes to the per-user folder.
  if (inputs.programFolderWritable && !inputs.installed)
    return {inputs.programFolder, DataHomeSource::Portable};
  // The XDG rule: a relative XDG_DATA_HOME is invalid and ignored.
  fs::path base = inputs.xdgDataHome;
  if (base.empty() || base.is_relative()) base = fs::path(inputs.userHome) / ".local" / "share";
  return {base / "tavrisk", DataHomeSource::PerUser};
}

DataHome FindDataHome(const char* argv0) {
  DataHomeInputs inputs;
  inputs.programFolder = ProgramFolder(argv0);
  inputs.programFolderWritable = ::access(inputs.programFolder.c_str(), W_OK) == 0;
  std::error_code error;
  // For /usr/bin/tavrisk this tests /usr/share/tavrisk; a failed test counts as not installed.
  inputs.installed =
      fs::is_directory(inputs.programFolder.parent_path() / "share" / "tavrisk", error);
  inputs.tavriskHome = Environment("TAVRISK_HOME");
  inputs.xdgDataHome = Environment("XDG_DATA_HOME");
  inputs.userHome = Environment("HOME");
  return ChooseDataHome(inputs);
}

std::string DescribeDataHome(const DataHome& home) {
  const char* why = "";
  switch (home.source) {
    case DataHomeSource::Environment:
      why = "named by TAVRISK_HOME";
      break;
    case DataHomeSource::Portable:
      why = "beside the program";
      break;
    case DataHomeSource::PerUser:
      why = "per user: the program is installed or its folder is read-only";
      break;
  }
  return "Data home: " + home.folder.string() + " (" + why + ")";
}

bool IsNewDataHome(const fs::path& folder) {
  std::error_code error;
  if (!fs::exists(folder, error)) return true;
  // A plain file, or a folder that cannot be listed, does not count as new.
  return fs::is_directory(folder, error) && fs::is_empty(folder, error);
}

}  // namespace tavrisk
