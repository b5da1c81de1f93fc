// A peer's text put together into lines: breaks anywhere in the pieces, a line without end cut
// and marked, each byte looked at once.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "net/protocol_lines.hpp"

namespace tavrisk {
namespace {

using Lines = std::vector<std::string>;

Lines Assemble(const std::vector<std::string>& pieces, std::optional<std::string>* rest = nullptr) {
  LineAssembler lines;
  Lines out;
  for (const std::string& piece : pieces)
    lines.Feed(piece, [&](const std::string& line) { out.push_back(line); });
  const std::optional<std::string> last = lines.TakeRest();
  if (rest) *rest = last;
  return out;
}

TEST(LineAssembler, PutsLinesTogetherWhereverThePiecesBreak) {
  const struct {
    std::vector<std::string> pieces;
    Lines lines;
    std::optional<std::string> rest;
  } cases[] = {
      {{"220 ready\r\n"}, {"220 ready"}, std::nullopt},
      {{"22", "0 rea", "dy\r", "\n250 ok\n"}, {"220 ready", "250 ok"}, std::nullopt},
      {{"a\r\n\r\nb"}, {"a", ""}, "b"},
      {{"-rw-r--r-- 1 u g 42 Jan 1 f.zip\r"}, {}, "-rw-r--r-- 1 u g 42 Jan 1 f.zip"},
      {{""}, {}, std::nullopt},
  };
  for (const auto& c : cases) {
    std::optional<std::string> rest;
    EXPECT_EQ(Assemble(c.pieces, &rest), c.lines);
    EXPECT_EQ(rest, c.rest);
  }
}

TEST(LineAssembler, CutsALineWithoutEndAndGoesOnAfterItsBreak) {
  // 50 MB without a break, in 64 KiB pieces, then a good line.
  std::vector<std::string> pieces(800, std::string(64 * 1024, 'x'));
  pieces.back() += "\r\n226 Transfer complete.\r\n";
  const Lines lines = Assemble(pieces);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], std::string(kMaxProtocolLineBytes, 'x') + std::string(kCutLineMark));
  EXPECT_EQ(lines[1], "226 Transfer complete.");
}

TEST(LineAssembler, AnUnendedLongLastLineIsCutOnce) {
  std::optional<std::string> rest;
  const Lines lines = Assemble({std::string(kMaxProtocolLineBytes + 10, 'y')}, &rest);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].size(), kMaxProtocolLineBytes + kCutLineMark.size());
  EXPECT_EQ(rest, std::nullopt);
}

}  // namespace
}  // namespace tavrisk
