/*
 * Checks that the archive store builds an archive once for a given name, even when eight threads
 * ask together, and hands each of them the same path inside its folder. The store's folder goes
 * when the store is destroyed, so the first test keeps it in an inner scope and looks for the
 * folder afterwards.
 */
#include "run/prepared_archives.hpp"

#include <gtest/gtest.h>

#include <map>
#include <thread>
#include <vector>

#include "support/temp_dir.hpp"
#include "support/zip_entries.hpp"

namespace tavrisk {
namespace {

namespace fs = std::filesystem;
using testing::ReadBytes;
using testing::TempDir;
using testing::WriteBytes;
using testing::ZipEntries;

TEST(PreparedArchives, RowsAskingTogetherGetOneArchiveBuiltOnce) {
  TempDir dir;
  const fs::path setup = dir.path() / "dist" / "setup.exe";
  const std::string program(300000, 'p');
  WriteBytes(setup, program);
  const fs::path folder = dir.path() / "files" / ".tvjob-archives";
  {
    PreparedArchives archives(folder);
    // Each thread writes only its own element of a vector sized beforehand, so the results need no
    // lock; they are read after the joins.
    std::vector<fs::path> got(8);
    std::vector<std::thread> rows;
    for (std::size_t i = 0; i < got.size(); ++i)
      rows.emplace_back([&, i] { got[i] = archives.Get("MYAPP.zip", setup, false); });
    for (std::thread& row : rows) row.join();
    EXPECT_EQ(archives.Builds(), 1);
    for (const fs::path& path : got) EXPECT_EQ(path, folder / "MYAPP.zip");
    EXPECT_EQ(ZipEntries(folder / "MYAPP.zip"),
              (std::map<std::string, std::string>{{"setup.exe", program}}));
    // Another name is another archive; a ready zip is sent as a copy of itself.
    const fs::path ready = dir.path() / "dist" / "ready.zip";
    WriteBytes(ready, "PK ready");
    EXPECT_EQ(archives.Get("ready.zip", ready, true), folder / "ready.zip");
    EXPECT_EQ(ReadBytes(folder / "ready.zip"), "PK ready");
    EXPECT_EQ(archives.Builds(), 2);
    EXPECT_EQ(ReadBytes(ready), "PK ready");  // the application's own file is left as it is
  }
  EXPECT_FALSE(fs::exists(folder));  // gone with the run
}

TEST(PreparedArchives, AFailedBuildReachesEveryRowThatAsks) {
  TempDir dir;
  PreparedArchives archives(dir.path() / "archives");
  const fs::path missing = dir.path() / "no such file.exe";
  // The failure is remembered for the name: three requests throw, yet Builds() stays at 1, so the
  // later rows do not start the build again.
  for (int row = 0; row < 3; ++row)
    EXPECT_THROW((void)archives.Get("MYAPP.zip", missing, false), std::exception);
  EXPECT_EQ(archives.Builds(), 1);
}

}  // namespace
}  // namespace tavrisk
