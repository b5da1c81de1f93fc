#pragma once
// The lines of a protocol trail, and the code that ends an FTP or SMTP server's reply.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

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

// A line of a peer is kept up to this many bytes; the rest of a longer one is dropped.
inline constexpr std::size_t kMaxProtocolLineBytes = 64 * 1024;
// What ends a line that was cut at that bound.
inline constexpr std::string_view kCutLineMark = " [line cut: longer than 64 KiB]";

// Puts a peer's text, as it arrives, together into lines, each without its line break: each
// byte is looked at once, and a line without a break for more than kMaxProtocolLineBytes is
// handed on cut and marked, its rest dropped up to the next break.
class LineAssembler {
 public:
  template <typename Call>
  void Feed(std::string_view text, Call call) {
    while (!text.empty()) {
      const std::size_t end = text.find('\n');
      const std::string_view piece = text.substr(0, end);
      if (!dropping_) {
        const std::size_t room = kMaxProtocolLineBytes - pending_.size();
        pending_.append(piece.substr(0, room));
        if (piece.size() > room) {
          pending_.append(kCutLineMark);
          call(std::as_const(pending_));
          pending_.clear();
          dropping_ = true;
        }
      }
      if (end == std::string_view::npos) return;
      text.remove_prefix(end + 1);
      if (dropping_) {
        dropping_ = false;  // the break ends the cut line
        continue;
      }
      if (!pending_.empty() && pending_.back() == '\r') pending_.pop_back();
      call(std::as_const(pending_));
      pending_.clear();
    }
  }

  // The last line when it had no break; nothing when there is none.
  [[nodiscard]] std::optional<std::string> TakeRest() {
    if (pending_.empty()) return std::nullopt;
    if (pending_.back() == '\r') pending_.pop_back();
    return std::exchange(pending_, {});
  }

 private:
  std::string pending_;
  bool dropping_ = false;  // within the dropped rest of a cut line
};

}  // namespace tavrisk
