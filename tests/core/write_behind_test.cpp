/*
 * Checks a writer that accepts file contents at once and has them on disk by the time Flush
 * returns or the writer is destroyed. A write that fails does not stop the others; its reason is
 * held until TakeFailures hands it over.
 */
#include "common/write_behind.hpp"

#include <gtest/gtest.h>

#include "support/temp_dir.hpp"

namespace tavrisk {
namespace {

namespace fs = std::filesystem;
using testing::ReadBytes;
using testing::TempDir;

TEST(WriteBehind, EachFileEndsWithItsLatestBytes) {
  TempDir dir;
  const fs::path list = dir.path() / "list.dat";
  const fs::path page = dir.path() / "page.htm";
  {
    WriteBehind writes;
    // All 200 writes go to one path, and only the last, version 199, has to be there after Flush.
    for (int i = 0; i < 200; ++i) writes.Write(list, "version " + std::to_string(i) + "\r\n");
    writes.Write(page, "<p>page</p>\r\n");
    writes.Flush();
    EXPECT_EQ(ReadBytes(list), "version 199\r\n");
    EXPECT_EQ(ReadBytes(page), "<p>page</p>\r\n");
    // No Flush follows, so the destructor at the closing brace has to finish this write.
    writes.Write(list, "after the flush\r\n");
  }  // written before the writer is gone
  EXPECT_EQ(ReadBytes(list), "after the flush\r\n");
  int files = 0;
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator(dir.path())) ++files;
  EXPECT_EQ(files, 2);  // no temporary copy left beside them
}

TEST(WriteBehind, AFailedWriteIsKeptWithItsReasonAndTheOthersAreWritten) {
  TempDir dir;
  const fs::path blocked = dir.path() / "taken";
  fs::create_directories(blocked / "inside");  // a folder where the file should be
  const fs::path fine = dir.path() / "fine.htm";
  WriteBehind writes;
  writes.Write(blocked, "x");
  writes.Write(fine, "y");
  writes.Flush();
  const std::vector<FailedWrite> failures = writes.TakeFailures();
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_EQ(failures[0].file, blocked);
  // Searching backwards from position 0 can match only at the start, so this tests the prefix and
  // leaves the system's reason after it open.
  EXPECT_EQ(failures[0].message.rfind("Unable to write the file " + blocked.string(), 0), 0u)
      << failures[0].message;
  EXPECT_EQ(ReadBytes(fine), "y");
  EXPECT_TRUE(writes.TakeFailures().empty());  // told once
}

}  // namespace
}  // namespace tavrisk
