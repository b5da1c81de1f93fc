#include "run/listing_size.hpp"

#include <gtest/gtest.h>

namespace tavrisk {
namespace {

TEST(ListedFileSize, ReadsTheSizeOfTheNamedFileInEitherForm) {
  const struct {
    const char* entry;
    const char* remote;
    std::optional<std::uintmax_t> size;
  } cases[] = {
      {"-rw-r--r--   1 maker    users     1234 Dec 14 21:00 tool.zip", "tool.zip", 1234},
      // Listed by its own name, without the folder it was asked for.
      {"-rw-r--r-- 1 u g 99 Dec 14 21:00 TOOL.ZIP", "/incoming/tool.zip", 99},
      {"-rw-r--r-- 1 1001 1001 300352 Dec 19 17:20 setup.zip", "/simtel/setup.zip", 300352},
      // Only the whole name at the line's end: not a longer name, not a name inside the line.
      {"-rw-r--r-- 1 u g 99 Dec 14 21:00 old-setup.zip", "/simtel/setup.zip", std::nullopt},
      {"-rw-r--r-- 1 u g 99 Dec 14 21:00 setup.zip.bak", "/simtel/setup.zip", std::nullopt},
      {"-rw-r--r-- 1 u g 99 Dec 14 21:00 setup.zip", "/simtel/", std::nullopt},
      {"-rw-r--r-- 1 u g 99 Dec 14 21:00 TOOL.ZIP", "tool.zip", 99},
      {"-rw-r--r-- 1 u g 99 Dec 14 21:00 other.zip", "tool.zip", std::nullopt},
      // Not the Unix form: nine characters from the 30th, blanks removed.
      {"12-14-26  09:00PM                 5678 tool.zip", "tool.zip", 5678},
      // A size no file can have is no size.
      {"-rw-r--r-- 1 u g 123456789012345678901 Dec 14 21:00 tool.zip", "tool.zip", std::nullopt},
      {"-rw-r--r-- 1 u g 12ab Dec 14 21:00 tool.zip", "tool.zip", std::nullopt},
      {"tool.zip", "tool.zip", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(ListedFileSize(c.entry, c.remote), c.size) << c.entry;
}

}  // namespace
}  // namespace tavrisk
