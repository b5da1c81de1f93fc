#include "transfer/mail_encoding.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

namespace tavrisk {

namespace {

constexpr std::size_t kQuotedPrintableWidth = 76;
constexpr std::size_t kEncodedWordWidth = 75;
constexpr std::size_t kBase64Width = 76;
constexpr std::size_t kBase64BytesPerLine = kBase64Width / 4 * 3;
constexpr std::size_t kUuBytesPerLine = 45;
constexpr std::size_t kMaxSevenBitLine = 998;

constexpr char kHex[] = "0123456789ABCDEF";

std::string HexEscape(unsigned char byte) {
  return {'=', kHex[byte >> 4], kHex[byte & 0x0F]};
}

bool IsAlnum(unsigned char byte) {
  return (byte >= '0' && byte <= '9') || (byte >= 'A' && byte <= 'Z') ||
         (byte >= 'a' && byte <= 'z');
}

// A byte of a "Q" encoded word: the narrow set that RFC 2047 allows in a phrase, so the same
// words serve in subjects, display names and comments.
std::string QEncoded(unsigned char byte) {
  if (byte == ' ') return "_";
  if (IsAlnum(byte) || byte == '!' || byte == '*' || byte == '+' || byte == '-' || byte == '/') {
    return std::string(1, static_cast<char>(byte));
  }
  return HexEscape(byte);
}

constexpr char kBase64Alphabet[] =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Every 12 bits as their two base64 characters: three bytes take two look-ups.
constexpr std::array<std::array<char, 2>, 4096> kBase64Pairs = [] {
  std::array<std::array<char, 2>, 4096> pairs{};
  for (std::size_t i = 0; i < pairs.size(); ++i)
    pairs[i] = {kBase64Alphabet[i >> 6], kBase64Alphabet[i & 0x3F]};
  return pairs;
}();

// Three bytes as four characters.
inline char* Base64Group(const unsigned char* in, char* out) {
  const std::uint32_t group = (std::uint32_t{in[0]} << 16) | (std::uint32_t{in[1]} << 8) | in[2];
  std::memcpy(out, kBase64Pairs[group >> 12].data(), 2);
  std::memcpy(out + 2, kBase64Pairs[group & 0xFFF].data(), 2);
  return out + 4;
}

char UuChar(unsigned value) {
  // A zero is written as "`", not as a blank that could be lost at a line's end.
  return value == 0 ? '`' : static_cast<char>(value + 32);
}

}  // namespace

const char* MailCharSetName(MailCharSet charSet) {
  switch (charSet) {
    case MailCharSet::UsAscii:
      return "US-ASCII";
    case MailCharSet::Iso88591:
      return "ISO-8859-1";
    case MailCharSet::Windows1252:
      return "windows-1252";
  }
  return "US-ASCII";
}

MailCharSet CharSetCarrying(std::string_view text, MailCharSet least) {
  MailCharSet needed = MailCharSet::UsAscii;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x80 && byte <= 0x9F) return MailCharSet::Windows1252;
    if (byte > 0x9F) needed = MailCharSet::Iso88591;
  }
  return std::max(needed, least);
}

std::string WithoutLineBreaks(std::string_view text) {
  std::string out(text);
  std::replace(out.begin(), out.end(), '\r', ' ');
  std::replace(out.begin(), out.end(), '\n', ' ');
  return out;
}

bool IsAscii(std::string_view text) {
  return std::all_of(text.begin(), text.end(),
                     [](char c) { return static_cast<unsigned char>(c) <= 0x7F; });
}

bool IsSevenBitLine(std::string_view line) {
  return line.size() <= kMaxSevenBitLine && IsAscii(line) &&
         line.find('\0') == std::string_view::npos;
}

std::vector<std::string> QuotedPrintableLines(std::string_view line) {
  std::vector<std::string> lines;
  std::string current;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const auto byte = static_cast<unsigned char>(line[i]);
    const bool last = i + 1 == line.size();
    std::string piece;
    if (byte >= 33 && byte <= 126 && byte != '=') {
      piece = std::string(1, static_cast<char>(byte));
    } else if ((byte == ' ' || byte == '\t') && !last) {
      // A blank at the end of a line could be lost on the way, so only that one is escaped.
      piece = std::string(1, static_cast<char>(byte));
    } else {
      piece = HexEscape(byte);
    }
    // Room for the soft break "=" unless this piece ends the line.
    const std::size_t limit = last ? kQuotedPrintableWidth : kQuotedPrintableWidth - 1;
    if (current.size() + piece.size() > limit) {
      lines.push_back(current + "=");
      current.clear();
    }
    current += piece;
  }
  lines.push_back(current);
  return lines;
}

std::vector<std::string> EncodedWords(std::string_view text, MailCharSet charSet,
                                      std::size_t firstRoom) {
  const std::string prefix = std::string("=?") + MailCharSetName(charSet) + "?Q?";
  const std::string suffix = "?=";
  const std::size_t overhead = prefix.size() + suffix.size();
  // The first word holds at least one encoded byte, however little room is left.
  std::size_t room = std::min(kEncodedWordWidth, std::max(firstRoom, overhead + 3));
  std::vector<std::string> words;
  std::string current;
  for (const char c : text) {
    const std::string piece = QEncoded(static_cast<unsigned char>(c));
    if (!current.empty() && overhead + current.size() + piece.size() > room) {
      words.push_back(prefix + current + suffix);
      current.clear();
      room = kEncodedWordWidth;
    }
    current += piece;
  }
  if (!current.empty()) words.push_back(prefix + current + suffix);
  return words;
}

std::size_t Base64LinesSize(std::size_t byteCount) {
  const std::size_t rest = byteCount % kBase64BytesPerLine;
  return byteCount / kBase64BytesPerLine * (kBase64Width + 2) + (rest ? (rest + 2) / 3 * 4 + 2 : 0);
}

void AppendBase64Lines(std::string& out, std::string_view bytes) {
  const std::size_t at = out.size();
  out.resize(at + Base64LinesSize(bytes.size()));
  char* to = out.data() + at;
  const auto* from = reinterpret_cast<const unsigned char*>(bytes.data());
  std::size_t left = bytes.size();
  for (; left >= kBase64BytesPerLine; left -= kBase64BytesPerLine) {
    for (std::size_t i = 0; i < kBase64BytesPerLine; i += 3) to = Base64Group(from + i, to);
    from += kBase64BytesPerLine;
    *to++ = '\r';
    *to++ = '\n';
  }
  if (left == 0) return;
  for (; left >= 3; left -= 3, from += 3) to = Base64Group(from, to);
  if (left > 0) {
    // The last one or two bytes, filled up with zero bits and padded with "=".
    const unsigned char last[3] = {from[0], left == 2 ? from[1] : static_cast<unsigned char>(0), 0};
    to = Base64Group(last, to);
    to[-1] = '=';
    if (left == 1) to[-2] = '=';
  }
  *to++ = '\r';
  *to = '\n';
}

std::vector<std::string> UuencodedLines(std::string_view fileName, std::string_view bytes) {
  std::vector<std::string> lines;
  lines.push_back("begin 644 " + std::string(fileName));
  for (std::size_t start = 0; start < bytes.size(); start += kUuBytesPerLine) {
    const std::string_view chunk = bytes.substr(start, kUuBytesPerLine);
    std::string line(1, UuChar(static_cast<unsigned>(chunk.size())));
    for (std::size_t i = 0; i < chunk.size(); i += 3) {
      // The last group is filled up with zero bytes.
      std::uint32_t group = 0;
      for (std::size_t j = 0; j < 3; ++j) {
        const unsigned byte = i + j < chunk.size() ? static_cast<unsigned char>(chunk[i + j]) : 0U;
        group = (group << 8) | byte;
      }
      for (int shift = 18; shift >= 0; shift -= 6) line += UuChar((group >> shift) & 0x3F);
    }
    lines.push_back(line);
  }
  lines.push_back("`");
  lines.push_back("end");
  return lines;
}

}  // namespace tavrisk
