#pragma once
// What tavrisk-cli writes to a terminal: data files may hold any byte, and a control character
// written raw lets a file recolour, retitle or rewrite the user's terminal. Written to a
// terminal, each becomes "?"; a pipe or a file gets every byte unchanged.

#include <memory>
#include <ostream>
#include <streambuf>
#include <string>
#include <string_view>

namespace tavrisk::cli {

// Replaces, byte by byte as the text arrives in any pieces: C0 controls other than TAB and LF
// (ESC among them), a CR not followed by LF, DEL, the C1 controls U+0080..U+009F in UTF-8
// (C2 80..C2 9F, one "?" for the pair), a byte 80..9F outside a UTF-8 sequence (a C1 control
// to a terminal that reads single bytes) and the bytes C0 and C1, which can only start an
// overlong form of a plain character.
class TerminalTextFilter {
 public:
  // Appends to out what c lets through; a CR or a C2 waits for the byte after it.
  void Feed(char c, std::string& out);
  // The end of the text: a waiting byte is decided alone.
  void Finish(std::string& out);

 private:
  char held_ = 0;          // '\r' or '\xC2' waiting for the next byte, else 0
  int continuations_ = 0;  // bytes still due in the current UTF-8 sequence
};

// A stream buffer passing what it is given through TerminalTextFilter to another one.
class TerminalSafeBuffer final : public std::streambuf {
 public:
  explicit TerminalSafeBuffer(std::streambuf& target) : target_(target) {}
  TerminalSafeBuffer(const TerminalSafeBuffer&) = delete;
  TerminalSafeBuffer& operator=(const TerminalSafeBuffer&) = delete;
  ~TerminalSafeBuffer() override;  // writes a waiting byte

  // The program's own control sequence (a progress line's return and erase), passed as it is:
  // only text from elsewhere is filtered.
  void WriteControl(std::string_view sequence);

 protected:
  int_type overflow(int_type ch) override;
  std::streamsize xsputn(const char* text, std::streamsize count) override;
  int sync() override;

 private:
  std::streambuf& target_;
  TerminalTextFilter filter_;
  std::string pending_;
};

[[nodiscard]] bool IsTerminal(int fd);

// Back to the start of the line, the line erased: what a progress line is redrawn with.
inline constexpr std::string_view kEraseLine = "\r\x1b[K";
// Writes the program's own control sequence to stream: unfiltered through a TerminalStream,
// as it is to anything else.
void WriteControl(std::ostream& stream, std::string_view sequence);

// Standard output or error as the program writes to it: stream itself, or, when fd is a
// terminal, a stream over it that lets no control character through.
class TerminalStream {
 public:
  TerminalStream(std::ostream& stream, int fd);
  [[nodiscard]] std::ostream& Get() { return filtered_ ? *filtered_ : stream_; }

 private:
  std::ostream& stream_;
  std::unique_ptr<TerminalSafeBuffer> buffer_;
  std::unique_ptr<std::ostream> filtered_;  // declared after buffer_: gone before it
};

}  // namespace tavrisk::cli
