/*
 * Checks which names may become file stems and how a data file's name is matched to one on disk.
 * Names are asked for in cp1252 bytes while the disk holds UTF-8, so a lookup has to bridge the
 * two before it can compare. The lookups go through ResolveBoth, which asks ResolveDataFile and a
 * fresh FolderIndex and fails the test when they differ.
 */
#include "common/file_names.hpp"

#include <gtest/gtest.h>

#include "common/folder_index.hpp"
#include "support/temp_dir.hpp"

namespace tavrisk {
namespace {

namespace fs = std::filesystem;
using testing::TempDir;
using testing::WriteBytes;

// Both lookups of a data file by name, which must agree.
fs::path ResolveBoth(const fs::path& folder, std::string_view name) {
  const fs::path resolved = ResolveDataFile(folder, name);
  // EXPECT and not ASSERT: the latter returns without a value and cannot stand in a function that
  // returns one.
  EXPECT_EQ(FolderIndex().Resolve(folder, name), resolved) << name;
  return resolved;
}

TEST(FileNames, StemsAreRefusedWhenTheyCouldLeaveTheirFolderOrAreTooLong) {
  struct Case {
    std::string name;
    bool valid;
  };
  const Case cases[] = {
      {"Simtel", true},
      {"Caf\xE9 \x80 d.o.o.", true},
      {std::string(120, 'a'), true},
      {std::string(121, 'a'), false},
      {std::string(120, '\xE9'), true},  // code-page bytes count, not bytes on disk
      {std::string(121, '\xE9'), false},
      {"", false},
      {"a/b", false},
      {"a\\b", false},
      {"C:x", false},
      {"..", false},
      {"a..b", false},
      {"tab\there", false},
      {"del\x7F", false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsValidFileStem(c.name), c.valid) << c.name;
  EXPECT_EQ(NameTooLongMessage("company"),
            "The company name is too long: a name may hold at most 120 characters.");
  EXPECT_EQ(NameTooLongMessage("site"),
            "The site name is too long: a name may hold at most 120 characters.");
}

TEST(FileNames, OnlyNamesTheCodePageCanHoldMatchWithoutRegardToCase) {
  TempDir dir;
  WriteBytes(dir.path() / "\xE3\x81\x82\xE3\x81\x82.ini", "Japanese letters");
  WriteBytes(dir.path() / "\xE9t\xE9.ini", "a name that is not UTF-8");
  WriteBytes(dir.path() / "caf\xC3\xA9.ini", "caf\xC3\xA9");

  // "??" is what the Japanese name turns into, but it is another name.
  EXPECT_EQ(ResolveBoth(dir.path(), "??.ini"), dir.path() / "??.ini");
  EXPECT_EQ(ResolveBoth(dir.path(), "?t?.ini"), dir.path() / "?t?.ini");
  // 0xC9 is a capital e acute in cp1252; it finds the small one on disk, and the result has the
  // spelling of the disk.
  EXPECT_EQ(ResolveBoth(dir.path(), "CAF\xC9.INI"), dir.path() / "caf\xC3\xA9.ini");
}

}  // namespace
}  // namespace tavrisk
