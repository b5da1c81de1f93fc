#pragma once
// The lines of a protocol trail, and the code that ends an FTP or SMTP server's reply.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace tavrisk {

// A reply line that ends its reply: three digits and a blank (or nothing after them).
[[nodiscard]] std::optional<int> FinalReplyCode(std::string_view line);

// Calls each line of the text, without its line break; a last line without one is a line too.
template <typename Call>
void ForEachLine(std::string_view text, Call call) {
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    call(line);
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
}

// Adds the text to what is pending and calls each line it completes, without its break; a
// last line without one waits in pending for the next text.
template <typename Call>
void ForEachCompleteLine(std::string& pending, std::string_view text, Call call) {
  pending.append(text);
  std::size_t end = 0;
  while ((end = pending.find('\n')) != std::string::npos) {
    std::string line = pending.substr(0, end);
    pending.erase(0, end + 1);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    call(line);
  }
}

}  // namespace tavrisk
