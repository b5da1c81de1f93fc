#include "common/text_utils.hpp"

#include <gtest/gtest.h>

namespace tavrisk {
namespace {

struct SizeCase {
  const char* bytes;
  const char* expected;
};

TEST(TextUtils, BytesToKilobytes) {
  const SizeCase cases[] = {{"", "1"},
                            {"1024", "1"},
                            {"1025", "1"},
                            {"2048", "2"},
                            {"1500000", "1464"},
                            {"abc", "1"},
                            {"-5", "1"},
                            {"3000000000", "1"},
                            {"0", "1"},
                            {"2147483647", "2097151"},
                            {"104857600", "102400"}};
  for (const auto& c : cases) EXPECT_EQ(BytesToKilobytes(c.bytes), c.expected) << c.bytes;
}

TEST(TextUtils, BytesToMegabytes) {
  const SizeCase cases[] = {{"", "0.00"},         {"1500000", "1.42"},    {"2097152", "2"},
                            {"104857600", "100"}, {"1073741824", "1024"}, {"0", "0.00"},
                            {"1572864", "1.5"},   {"1153433", "1.09"}};
  for (const auto& c : cases) EXPECT_EQ(BytesToMegabytes(c.bytes), c.expected) << c.bytes;
}

TEST(TextUtils, RunFolderName) {
  EXPECT_EQ(RunFolderName(DateTime{1999, 3, 7, 14, 5, 9, 7}), "1999-03-07-14-05-09-07");
  EXPECT_EQ(RunFolderName(DateTime{1999, 3, 7, 14, 5, 9, 123}), "1999-03-07-14-05-09-123");
  EXPECT_EQ(RunFolderName(DateTime{2026, 12, 31, 0, 0, 0, 45}), "2026-12-31-00-00-00-45");
}

TEST(TextUtils, Trimming) {
  EXPECT_EQ(TrimSpaces("   "), "");
  EXPECT_EQ(TrimSpaces(" a b "), "a b");
  EXPECT_EQ(TrimSpaces("\ta\t"), "\ta\t");
  EXPECT_EQ(TrimSpaces(""), "");
  EXPECT_EQ(TrimLeadingSpaces("  x  "), "x  ");
  EXPECT_EQ(TrimTrailingSpaces("  x  "), "  x");
}

TEST(TextUtils, EncodeUrlChars) {
  EXPECT_EQ(EncodeUrlChars("a b/c?d:e\\f"), "a+b%2Fc%3Fd%3Ae%5Cf");
  EXPECT_EQ(EncodeUrlChars("x=1&y=2"), "x=1&y=2");
  EXPECT_EQ(EncodeUrlChars("50% + \"q\"\r\n"), "50%+++\"q\"\r\n");
}

TEST(TextUtils, FlattenLineBreaks) {
  EXPECT_EQ(FlattenLineBreaks("a\r\nb"), "a+b");
  EXPECT_EQ(FlattenLineBreaks("a\nb\rc"), "ab+c");
}

TEST(TextUtils, WrapText) {
  EXPECT_EQ(WrapText("The quick brown fox jumps", 10), "The quick \r\nbrown fox \r\njumps\r\n");
  EXPECT_EQ(WrapText("abcdefghij kl", 5), "abcde\r\nfghij\r\n kl\r\n");
  EXPECT_EQ(WrapText("First.\r\n\r\nSecond.", 72), "First.\r\n\r\nSecond.\r\n");
  EXPECT_EQ(WrapText("", 72), "");
  EXPECT_EQ(WrapText("line\n", 72), "line\r\n");
  EXPECT_EQ(WrapText("abcdefghijkl", 5), "abcde\r\nfghij\r\nkl\r\n");
  EXPECT_EQ(WrapText("a\rb", 5), "a\r\nb\r\n");
}

TEST(TextUtils, WrapTextNeverExceedsWidth) {
  const std::string text =
      "Lorem ipsum dolor sit amet, consectetur adipiscing elit, sed do eiusmod tempor "
      "incididunt ut labore et dolore magna aliqua. Averyveryverylongwordthatneedscutting here.";
  for (std::size_t width = 1; width < 40; ++width) {
    const std::string wrapped = WrapText(text, width);
    std::size_t start = 0;
    while (start < wrapped.size()) {
      const auto end = wrapped.find("\r\n", start);
      ASSERT_NE(end, std::string::npos);
      EXPECT_LE(end - start, width);
      start = end + 2;
    }
  }
}

}  // namespace
}  // namespace tavrisk

#include "common/text_file.hpp"
#include "support/temp_dir.hpp"

namespace tavrisk {
namespace {

TEST(TextFile, LinesEndInCrLfAndAFolderIsNotAFile) {
  testing::TempDir dir;
  WriteLines(dir.path() / "list.dat", {"a", "", "b\xB1"});
  EXPECT_EQ(testing::ReadBytes(dir.path() / "list.dat"), "a\r\n\r\nb\xB1\r\n");
  EXPECT_EQ(ReadLines(dir.path() / "list.dat"), (std::vector<std::string>{"a", "", "b\xB1"}));
  EXPECT_EQ(SplitLines("x\ny\rz\r\n"), (std::vector<std::string>{"x", "y", "z"}));
  EXPECT_THROW((void)ReadFileBytes(dir.path()), FileReadError);
  EXPECT_EQ(ReadFileBytes(dir.path() / "missing"), std::nullopt);
  EXPECT_THROW(WriteLines(dir.path() / "no" / "such" / "folder.dat", {"x"}), FileWriteError);
}

}  // namespace
}  // namespace tavrisk
