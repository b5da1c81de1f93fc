#include "common/locale_text.hpp"

#include <gtest/gtest.h>

namespace tavrisk {
namespace {

TEST(LocaleText, DatesInTheLocalesCharacterSetReachTheCodePage) {
  struct Case {
    const char* text;
    const char* codeset;
    const char* cp1252;
  };
  const Case cases[] = {
      {"07/03/99 14:05:09", "ANSI_X3.4-1968", "07/03/99 14:05:09"},
      {"7. M\xC3\xA4rz 1999", "UTF-8", "7. M\xE4rz 1999"},
      {"7. M\xC3\xA4rz 1999", "utf8", "7. M\xE4rz 1999"},
      {"1999\xE5\xB9\xB4", "UTF-8", "1999?"},  // 年: no byte in the code page
      {"\xFF"
       "7",
       "UTF-8", "?7"},  // not UTF-8 at all
      {"7. M\xE4rz 1999", "ISO-8859-1", "7. M\xE4rz 1999"},
      {"\xA4 5", "ISO-8859-15", "\x80 5"},     // the euro sign moves
      {"\xED\xC1\xD2\xD4", "KOI8-R", "????"},  // Cyrillic: none in the code page
      {"1999\xC7\xAF", "EUC-JP", "1999?"},     // 年 again
      {"\x80 3", "CP1252", "\x80 3"},
      {"\xE4"
       "x",
       "ANSI_X3.4-1968", "?x"},  // outside ASCII
      {"M\xE4rz", "NO-SUCH-CHARACTER-SET", "M?rz"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(LocaleTextToCp1252(c.text, c.codeset), c.cp1252) << c.text << " in " << c.codeset;
}

}  // namespace
}  // namespace tavrisk
