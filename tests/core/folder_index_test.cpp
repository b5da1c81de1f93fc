#include "common/folder_index.hpp"

#include <gtest/gtest.h>

#include "support/temp_dir.hpp"

namespace tavrisk {
namespace {

using testing::TempDir;
using testing::WriteBytes;

TEST(FolderIndex, FindsFilesRegardlessOfCaseAndSeesNewOnes) {
  TempDir dir;
  WriteBytes(dir.path() / "simtel.ini", "x");
  FolderIndex index;
  EXPECT_EQ(index.Resolve(dir.path(), "Simtel.ini"), dir.path() / "simtel.ini");
  EXPECT_EQ(index.Resolve(dir.path(), "Simtel HTTP_NEW.scp"), dir.path() / "Simtel HTTP_NEW.scp");
  WriteBytes(dir.path() / "SIMTEL HTTP_NEW.SCP", "y");
  EXPECT_EQ(index.Resolve(dir.path(), "Simtel HTTP_NEW.scp"), dir.path() / "SIMTEL HTTP_NEW.SCP");
  EXPECT_EQ(index.Resolve(dir.path(), "Caf\xC9.ini"), dir.path() / "Caf\xC3\x89.ini");
}

}  // namespace
}  // namespace tavrisk
