#include <gtest/gtest.h>
#include <zip.h>

#include <map>

#include "common/zip_file.hpp"
#include "support/temp_dir.hpp"

namespace tavrisk {
namespace {

namespace fs = std::filesystem;
using testing::TempDir;
using testing::WriteBytes;

// Every entry of an archive with its bytes, read back through libzip.
std::map<std::string, std::string> Entries(const fs::path& archive) {
  std::map<std::string, std::string> entries;
  int code = 0;
  zip_t* zip = zip_open(archive.c_str(), ZIP_RDONLY, &code);
  if (!zip) return entries;
  for (zip_int64_t i = 0; i < zip_get_num_entries(zip, 0); ++i) {
    zip_stat_t stat;
    zip_stat_index(zip, static_cast<zip_uint64_t>(i), 0, &stat);
    std::string bytes(stat.size, '\0');
    zip_file_t* file = zip_fopen_index(zip, static_cast<zip_uint64_t>(i), 0);
    (void)zip_fread(file, bytes.data(), stat.size);
    zip_fclose(file);
    entries[stat.name] = bytes;
  }
  zip_close(zip);
  return entries;
}

TEST(ZipFile, AnArchiveOfOneFileReplacesAnyEarlierOne) {
  TempDir dir;
  const fs::path setup = dir.path() / "dist" / "setup.exe";
  const std::string program(200000, 'x');
  WriteBytes(setup, program);
  WriteBytes(dir.path() / "files" / "notes.txt", "old");
  const fs::path archive = dir.path() / "files" / "MYAPP.zip";
  CreateZipWithFile(archive, dir.path() / "files" / "notes.txt");  // left by an earlier run
  CreateZipWithFile(archive, setup);
  EXPECT_EQ(Entries(archive), (std::map<std::string, std::string>{{"setup.exe", program}}));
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
  EXPECT_EQ(Entries(archive), (std::map<std::string, std::string>{{"README.TXT", "second"},
                                                                  {"setup.exe", "program"}}));
}

TEST(ZipFile, AMissingFileOrFolderIsAnErrorNamingTheArchive) {
  TempDir dir;
  EXPECT_THROW(CreateZipWithFile(dir.path() / "a.zip", dir.path() / "missing.exe"), ZipError);
  WriteBytes(dir.path() / "setup.exe", "program");
  try {
    CreateZipWithFile(dir.path() / "no" / "such" / "a.zip", dir.path() / "setup.exe");
    FAIL() << "no error";
  } catch (const ZipError& error) {
    EXPECT_NE(std::string(error.what()).find("a.zip"), std::string::npos) << error.what();
  }
}

}  // namespace
}  // namespace tavrisk
