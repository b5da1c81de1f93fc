#include "core/common/file_names.hpp"

#include <gtest/gtest.h>

#include "core/common/folder_index.hpp"
#include "support/temp_dir.hpp"

namespace tavrisk {
namespace {

namespace fs = std::filesystem;
using testing::TempDir;
using testing::WriteBytes;

// Both lookups of a data file by name, which must agree.
fs::path ResolveBoth(const fs::path& folder, std::string_view name) {
  const fs::path resolved = ResolveDataFile(folder, name);
  EXPECT_EQ(FolderIndex().Resolve(folder, name), resolved) << name;
  return resolved;
}

TEST(FileNames, OnlyNamesTheCodePageCanHoldMatchWithoutRegardToCase) {
  TempDir dir;
  WriteBytes(dir.path() / "\xE3\x81\x82\xE3\x81\x82.ini", "Japanese letters");
  WriteBytes(dir.path() / "\xE9t\xE9.ini", "a name that is not UTF-8");
  WriteBytes(dir.path() / "caf\xC3\xA9.ini", "caf\xC3\xA9");

  // "??" is what the Japanese name turns into, but it is another name.
  EXPECT_EQ(ResolveBoth(dir.path(), "??.ini"), dir.path() / "??.ini");
  EXPECT_EQ(ResolveBoth(dir.path(), "?t?.ini"), dir.path() / "?t?.ini");
  EXPECT_EQ(ResolveBoth(dir.path(), "CAF\xC9.INI"), dir.path() / "caf\xC3\xA9.ini");
}

}  // namespace
}  // namespace tavrisk
