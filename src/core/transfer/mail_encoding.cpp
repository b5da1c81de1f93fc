#include "transfer/mail_encoding.hpp"

#include <sodium.h>

#include <algorithm>
#include <cstdint>

namespace tavrisk {

namespace {

constexpr std::size_t kQuotedPrintableWidth = 76;
constexpr std::size_t kEncodedWordWidth = 75;
constexpr std::size_t kBase64Width = 76;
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

std::vector<std::string> Base64Lines(std::string_view bytes) {
  constexpr int kVariant = sodium_base64_VARIANT_ORIGINAL;
  std::string text(sodium_base64_ENCODED_LEN(bytes.size(), kVariant), '\0');
  sodium_bin2base64(text.data(), text.size(), reinterpret_cast<const unsigned char*>(bytes.data()),
                    bytes.size(), kVariant);
  text.resize(text.find('\0'));
  std::vector<std::string> lines;
  for (std::size_t start = 0; start < text.size(); start += kBase64Width) {
    lines.push_back(text.substr(start, kBase64Width));
  }
  return lines;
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
