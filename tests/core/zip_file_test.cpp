/*
 * Builds small archives in a temporary folder and reads them back as a map from entry name to
 * contents. CreateZipWithFile starts the archive afresh, AddFileToZip keeps what is there except
 * an entry of the same name, and failures arrive as ZipError.
 */
#include <gtest/gtest.h>

#include <map>

#include "common/zip_file.hpp"
#include "support/temp_dir.hpp"
#include "support/zip_entries.hpp"

namespace tavrisk {
namespace {

namespace fs = std::filesystem;
using testing::TempDir;
using testing::WriteBytes;
using testing::ZipEntries;

TEST(ZipFile, AnArchiveOfOneFileReplacesAnyEarlierOne) {
  TempDir dir;
  const fs::path setup = dir.path() / "dist" / "setup.exe";
  const std::string program(200000, 'x');
  WriteBytes(setup, program);
  WriteBytes(dir.path() / "files" / "notes.txt", "old");
  const fs::path archive = dir.path() / "files" / "MYAPP.zip";
  CreateZipWithFile(archive, dir.path() / "files" / "notes.txt");  // left by an earlier run
  CreateZipWithFile(archive, setup);
  // Comparing the whole map proves that notes.txt is gone and that the entry is named setup.exe,
  // without its dist folder.
  EXPECT_EQ(ZipEntries(archive), (std::map<std::string, std::string>{{"setup.exe", program}}));
  // The 200000 equal bytes must shrink to less than 20000, which a merely stored entry could not
  // do.
  EXPECT_LT(fs::file_size(archive), program.size() / 10);  // compressed
}

TEST(ZipFile, AnAddedFileJoinsTheArchiveOrReplacesItsNamesake) {
  TempDir dir;
  WriteBytes(dir.path() / "setup.exe", "program");
  WriteBytes(dir.path() / "README.TXT", "first");
  const fs::path archive = dir.path() / "a.zip";
  CreateZipWithFile(archive, dir.path() / "setup.exe");
  AddFileToZip(archive, dir.path() / "README.TXT");
  WriteBytes(dir.path() / "README.TXT", "second");
  AddFileToZip(archive, dir.path() / "README.TXT");
  // The map sorts by name, so the order of entries inside the archive is not tested.
  EXPECT_EQ(ZipEntries(archive), (std::map<std::string, std::string>{{"README.TXT", "second"},
                                                                     {"setup.exe", "program"}}));
}

TEST(ZipFile, AMissingFileOrFolderIsAnErrorNamingTheArchive) {
  TempDir dir;
  EXPECT_THROW(CreateZipWithFile(dir.path() / "a.zip", dir.path() / "missing.exe"), ZipError);
  WriteBytes(dir.path() / "setup.exe", "program");
  // Here the program exists and the archive's folder does not. The error is caught by hand because
  // its message is examined too.
  try {
    CreateZipWithFile(dir.path() / "no" / "such" / "a.zip", dir.path() / "setup.exe");
    FAIL() << "no error";
  } catch (const ZipError& error) {
    EXPECT_NE(std::string(error.what()).find("a.zip"), std::string::npos) << error.what();
  }
}

}  // namespace
}  // namespace tavrisk
