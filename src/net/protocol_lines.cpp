/*
 * Reads the code from a reply line: "250 OK" or "250" gives 250, "250-OK" nothing, as its reply
 * goes on.
 */
#include "net/protocol_lines.hpp"

namespace tavrisk {

std::optional<int> FinalReplyCode(std::string_view line) {
  if (line.size() < 3) return std::nullopt;
  for (std::size_t i = 0; i < 3; ++i) {
    if (line[i] < '0' || line[i] > '9') return std::nullopt;
  }
  if (line.size() > 3 && line[3] != ' ') return std::nullopt;
  return (line[0] - '0') * 100 + (line[1] - '0') * 10 + (line[2] - '0');
}

}  // namespace tavrisk
