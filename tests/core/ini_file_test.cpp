/*
 * Checks that IniFile puts a written key in the right place and leaves the other lines alone, and
 * that a value or key cannot add lines of its own. The tests write keys, then compare what is read
 * back or the whole of ToText, where the position of a line counts as much as its value.
 */
#include "common/ini_file.hpp"

#include <gtest/gtest.h>

namespace tavrisk {
namespace {

TEST(IniFile, LineBreaksInValuesAndKeysNeverStartALine) {
  struct Case {
    const char* value;
    const char* readBack;
  };
  // A CR LF pair becomes one blank, as does a lone CR or LF: two pairs in a row leave two blanks.
  const Case cases[] = {
      {"1 Main St\r\nCCMAIL=x", "1 Main St CCMAIL=x"},
      {"a\rb\nc", "a b c"},
      {"two\r\n\r\nbreaks", "two  breaks"},
      {"[OTHER]\nA=1", "[OTHER] A=1"},
      {"no break", "no break"},
  };
  for (const auto& c : cases) {
    IniFile ini;
    ini.WriteString("COMPANY", "ADDRESS", c.value);
    ini.WriteString("COMPANY", "KEY\r\nCCMAIL", "y");
    const std::string text = ini.ToText();
    const IniFile back = IniFile::Parse(text);
    EXPECT_EQ(back.ReadString("COMPANY", "ADDRESS"), c.readBack) << c.value;
    EXPECT_FALSE(back.HasKey("COMPANY", "CCMAIL")) << text;
    EXPECT_FALSE(back.HasKey("OTHER", "A")) << text;
    EXPECT_EQ(back.ReadString("COMPANY", "KEY CCMAIL"), "y") << text;
    EXPECT_EQ(ini.ReadString("COMPANY", "ADDRESS"), c.readBack) << "the same before saving";
  }
}

TEST(IniFile, OnlyTheFirstSectionOfANameCounts) {
  IniFile ini = IniFile::Parse(
      "[SETTINGS]\r\nPORT=80\r\n[OTHER]\r\nX=1\r\n[settings]\r\nPORT=8080\r\nSMTP=mail\r\n");
  EXPECT_EQ(ini.ReadString("SETTINGS", "PORT"), "80");
  EXPECT_FALSE(ini.HasKey("SETTINGS", "SMTP")) << "a key of the second section is not seen";

  // Section names match without regard to case, so this changes the first section and keeps its
  // header as [SETTINGS].
  ini.WriteString("Settings", "PORT", "81");
  ini.WriteString("SETTINGS", "SMTP", "relay");
  EXPECT_EQ(ini.ToText(),
            "[SETTINGS]\r\nPORT=81\r\nSMTP=relay\r\n[OTHER]\r\nX=1\r\n"
            "[settings]\r\nPORT=8080\r\nSMTP=mail\r\n");
}

TEST(IniFile, NewKeyGoesBeforeTheBlankLinesThatEndItsSection) {
  IniFile ini = IniFile::Parse("; comment\r\n[A]\r\nX=1\r\n\r\n\r\n[B]\r\nY=2\r\n\r\n");
  ini.WriteString("A", "NEW", "n");
  ini.WriteString("B", "Z", "3");
  // No [C] exists, so it is added at the end, after the blank line that closes [B].
  ini.WriteInteger("C", "N", 5);
  EXPECT_EQ(ini.ToText(),
            "; comment\r\n[A]\r\nX=1\r\nNEW=n\r\n\r\n\r\n[B]\r\nY=2\r\nZ=3\r\n\r\n[C]\r\nN=5\r\n");
}

}  // namespace
}  // namespace tavrisk
