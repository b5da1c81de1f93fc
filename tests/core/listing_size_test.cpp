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
      {"-rw-r--r-- 1 u g 99 Dec 14 21:00 TOOL.ZIP", "/incoming/tool.zip", std::nullopt},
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
