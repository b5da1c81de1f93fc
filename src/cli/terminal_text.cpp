/*
 * Filters text bound for a terminal one byte at a time, with state that survives between writes,
 * so a sequence split over two calls is judged as if it came whole. TerminalTextFilter decides
 * each byte, TerminalSafeBuffer runs it under a stream and forwards the result, and TerminalStream
 * puts that buffer in place only when the descriptor is a terminal. The program's own control
 * sequences go round the filter through WriteControl.
 */
#include "cli/terminal_text.hpp"

#include <unistd.h>

namespace tavrisk::cli {

namespace {

constexpr char kReplacement = '?';

// The count lets bytes 80..9F through inside a sequence: for E2 82 AC, E2 gives 2, so 82 passes
// although alone it would become "?".
[[nodiscard]] int ContinuationsAfter(unsigned char lead) {
  if (lead >= 0xC2 && lead <= 0xDF) return 1;
  if (lead >= 0xE0 && lead <= 0xEF) return 2;
  if (lead >= 0xF0 && lead <= 0xF4) return 3;
  return 0;
}

}  // namespace

void TerminalTextFilter::Feed(char c, std::string& out) {
  const auto byte = static_cast<unsigned char>(c);
  if (held_ == '\r') {
    held_ = 0;
    if (c == '\n') {
      out += "\r\n";
      return;
    }
    // The CR is settled here, but the current byte still goes through the checks below: CR then
    // "A" gives "?A".
    out += kReplacement;
  } else if (held_ == '\xC2') {
    held_ = 0;
    if (byte >= 0x80 && byte <= 0x9F) {
      out += kReplacement;
      return;
    }
    out += '\xC2';
    // Not a C1 control, so the held C2 goes out and this byte is checked as its continuation: C2
    // A9 passes whole, while C2 85 became one "?" above.
    continuations_ = 1;
  }

  if (continuations_ > 0) {
    if (byte >= 0x80 && byte <= 0xBF) {
      --continuations_;
      out += c;
      return;
    }
    continuations_ = 0;  // a broken sequence: this byte starts afresh
  }
  if (c == '\r' || c == '\xC2') {
    held_ = c;
  } else if ((byte < 0x20 && c != '\t' && c != '\n') || byte == 0x7F ||
             (byte >= 0x80 && byte <= 0x9F) || byte == 0xC0 || byte == 0xC1) {
    out += kReplacement;
  } else {
    continuations_ = ContinuationsAfter(byte);
    out += c;
  }
}

void TerminalTextFilter::Finish(std::string& out) {
  if (held_ == '\r') out += kReplacement;
  if (held_ == '\xC2') out += '\xC2';
  held_ = 0;
  continuations_ = 0;
}

TerminalSafeBuffer::~TerminalSafeBuffer() {
  pending_.clear();
  filter_.Finish(pending_);
  target_.sputn(pending_.data(), static_cast<std::streamsize>(pending_.size()));
  target_.pubsync();
}

TerminalSafeBuffer::int_type TerminalSafeBuffer::overflow(int_type ch) {
  // A call with eof carries no character; not_eof reports success without writing.
  if (traits_type::eq_int_type(ch, traits_type::eof())) return traits_type::not_eof(ch);
  const char c = traits_type::to_char_type(ch);
  return xsputn(&c, 1) == 1 ? ch : traits_type::eof();
}

std::streamsize TerminalSafeBuffer::xsputn(const char* text, std::streamsize count) {
  pending_.clear();
  for (std::streamsize i = 0; i < count; ++i) filter_.Feed(text[i], pending_);
  const auto size = static_cast<std::streamsize>(pending_.size());
  // The filtered size can differ from count, so the result is all or nothing in terms of the
  // caller's bytes.
  return target_.sputn(pending_.data(), size) == size ? count : 0;
}

void TerminalSafeBuffer::WriteControl(std::string_view sequence) {
  // A byte the filter still holds (a CR, the first of a pair) is decided before the sequence.
  pending_.clear();
  filter_.Finish(pending_);
  pending_.append(sequence);
  target_.sputn(pending_.data(), static_cast<std::streamsize>(pending_.size()));
}

void WriteControl(std::ostream& stream, std::string_view sequence) {
  stream.flush();
  if (auto* safe = dynamic_cast<TerminalSafeBuffer*>(stream.rdbuf())) {
    safe->WriteControl(sequence);
  } else {
    stream << sequence;
  }
}

int TerminalSafeBuffer::sync() {
  // A held CR or C2 stays held across a flush, since its next byte may still come.
  return target_.pubsync();
}

bool IsTerminal(int fd) {
  return isatty(fd) == 1;
}

TerminalStream::TerminalStream(std::ostream& stream, int fd) : stream_(stream) {
  if (!IsTerminal(fd)) return;
  buffer_ = std::make_unique<TerminalSafeBuffer>(*stream.rdbuf());
  filtered_ = std::make_unique<std::ostream>(buffer_.get());
}

}  // namespace tavrisk::cli
