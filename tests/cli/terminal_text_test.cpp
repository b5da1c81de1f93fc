/*
 * Sends sample texts through TerminalSafeBuffer and compares what reaches the stream behind it.
 * Each case runs whole and byte by byte, and both ways must agree, so what the buffer remembers
 * between writes is tested too.
 */
#include "cli/terminal_text.hpp"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace tavrisk::cli {
namespace {

using namespace std::string_literals;

struct Case {
  std::string text;
  std::string shown;
};

// What a terminal is given for text written whole, and written one byte at a time (so every
// sequence is also cut at every place).
std::string Whole(const std::string& text) {
  std::ostringstream target;
  {
    TerminalSafeBuffer buffer(*target.rdbuf());
    std::ostream out(&buffer);
    out << text;
  }
  return target.str();
}

std::string ByteByByte(const std::string& text) {
  std::ostringstream target;
  {
    // The inner scope ends the buffer before the target is read: a final "\r" can't be judged
    // until it is known that no "\n" follows, so it comes out only then.
    TerminalSafeBuffer buffer(*target.rdbuf());
    std::ostream out(&buffer);
    for (const char c : text) out.write(&c, 1).flush();
  }
  return target.str();
}

// Bytes 0x80 to 0x9F are replaced when they stand alone or after \xC2, but pass inside a longer
// character such as \xF0\x9F\x98\x80. Some literals are split because a hex escape would swallow
// the digits after it, and the s suffix keeps text beyond a zero byte.
TEST(TerminalText, ControlCharactersBecomeQuestionMarks) {
  const Case cases[] = {
      {"plain \t text\n", "plain \t text\n"},
      {"Caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80 \xC2\xA0.",
       "Caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80 \xC2\xA0."},
      {"a\x1B[31mb\x1B]0;title\x07", "a?[31mb?]0;title?"},
      {"nul\0bell\abs\bdel\x7F"s, "nul?bell?bs?del?"},
      {"one\r\ntwo\r\n", "one\r\ntwo\r\n"},
      {"cover\rup", "cover?up"},
      {"\r\r\n", "?\r\n"},
      {"ends\r", "ends?"},
      {"c1 \xC2\x80 \xC2\x9B"
       "31m \xC2\x9F|",
       "c1 ? ?31m ?|"},
      {"\xC2\x1B", "\xC2?"},
      {"cut \xC2", "cut \xC2"},
      {"stray \x9B"
       "31m \x85 \xC3\xA9\x9B",
       "stray ?31m ? \xC3\xA9?"},
      {"overlong \xC0\x9B \xC1\x81", "overlong ?? ??"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(Whole(c.text), c.shown);
    EXPECT_EQ(ByteByByte(c.text), c.shown);
  }
}

}  // namespace
}  // namespace tavrisk::cli
