#include "common/cp1252.hpp"

#include <gtest/gtest.h>

namespace tavrisk {
namespace {

struct Conversion {
  const char* utf8;
  const char* cp1252;
};

TEST(Cp1252, Utf8ToCp1252ReplacesEachBrokenPartWithOneQuestionMark) {
  const Conversion cases[] = {
      {"", ""},
      {"plain ASCII", "plain ASCII"},
      {"\xC3\xA9", "\xE9"},               // é
      {"\xE2\x82\xAC", "\x80"},           // euro sign
      {"\xC5\xA0\xC5\xB8", "\x8A\x9F"},   // Š Ÿ
      {"\xC2\x81", "\x81"},               // a byte the code page leaves undefined
      {"\xE3\x81\x82", "?"},              // あ: no byte in the code page
      {"\xF0\x9F\x98\x80", "?"},          // a character beyond the first plane
      {"x\xF0yz", "x?yz"},                // a lead byte without its sequence
      {"\xC0\xAF", "??"},                 // overlong "/": neither byte starts a character
      {"\xE0\x80\xAF", "???"},            // overlong in three bytes
      {"\xED\xA0\x80", "???"},            // a surrogate breaks off at its second byte
      {"\xF4\x90\x80\x80", "????"},       // above U+10FFFF
      {"\xF8\x88\x80\x80\x80", "?????"},  // five-byte forms are not UTF-8
      {"ab\xE2\x82", "ab?"},              // truncated at the end
      {"\xE2\x82x\xC3", "?x?"},           // truncated before another character
      {"\x80z", "?z"},                    // a continuation byte alone
      {"\xFF\xFE", "??"},
  };
  for (const auto& c : cases) EXPECT_EQ(Utf8ToCp1252(c.utf8), c.cp1252) << c.utf8;
}

TEST(Cp1252, EveryByteRoundTrips) {
  for (int b = 0; b < 256; ++b) {
    const std::string byte(1, static_cast<char>(b));
    EXPECT_EQ(Utf8ToCp1252(Cp1252ToUtf8(byte)), byte) << b;
    EXPECT_EQ(Utf8ToCp1252Exactly(Cp1252ToUtf8(byte)), byte) << b;
  }
  EXPECT_EQ(Cp1252ToUtf8("Caf\xE9 \x80"), "Caf\xC3\xA9 \xE2\x82\xAC");
}

TEST(Cp1252, ExactConversionRefusesWhatTheCodePageCannotHold) {
  EXPECT_EQ(Utf8ToCp1252Exactly("Caf\xC3\xA9.ini"), "Caf\xE9.ini");
  EXPECT_EQ(Utf8ToCp1252Exactly("??.ini"), "??.ini");
  EXPECT_EQ(Utf8ToCp1252Exactly("\xE3\x81\x82\xE3\x81\x82.ini"), std::nullopt);
  EXPECT_EQ(Utf8ToCp1252Exactly("\xE9t\xE9.ini"), std::nullopt) << "not UTF-8";
}

TEST(Cp1252, LettersFoldAsTheCodePageDefinesTheirCase) {
  struct Pair {
    const char* a;
    const char* b;
    bool equal;
  };
  const Pair cases[] = {
      {"SIMTEL.INI", "simtel.ini", true},
      {"\xC9", "\xE9", true},          // É é
      {"\xC0\xDE", "\xE0\xFE", true},  // À Þ, à þ: the ends of the range
      {"\x8A", "\x9A", true},          // Š š
      {"\x8C", "\x9C", true},          // Œ œ
      {"\x8E", "\x9E", true},          // Ž ž
      {"\x9F", "\xFF", true},          // Ÿ ÿ
      {"\xDF", "\xFF", false},         // ß has no capital here, it is not ÿ's
      {"\xDF", "ss", false},
      {"\xD7", "\xF7", false},  // × and ÷ are signs, not letters
      {"@[", "`{", false},      // ASCII neighbours of the letters
  };
  for (const auto& c : cases) EXPECT_EQ(EqualsIgnoreCase(c.a, c.b), c.equal) << c.a << " " << c.b;
  EXPECT_EQ(ToLowerCase("\xC9T\xC9 \x8A\x9F\xDF\xD7"), "\xE9t\xE9 \x9A\xFF\xDF\xD7");
  EXPECT_EQ(FoldCase('\xF7'), '\xF7');
  EXPECT_EQ(FoldCase('\xDF'), '\xDF');
  EXPECT_EQ(CompareIgnoreCase("\xC9tape", "\xE9TAPE"), 0);
  EXPECT_LT(CompareIgnoreCase("zeta", "\xC9tape"), 0) << "accented letters sort after ASCII";
}

}  // namespace
}  // namespace tavrisk
