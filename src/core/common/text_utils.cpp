/*
 * Parses numbers and turns texts into other forms: sizes for display, folder names, trimmed,
 * escaped or wrapped text. The functions share no state and work byte by byte. The size functions
 * build on each other, megabytes from kilobytes and those from the integer parser, and the
 * wrapping starts from the lines that SplitLines finds.
 */
#include "common/text_utils.hpp"

#include <charconv>
#include <cstdio>
#include <limits>
#include <vector>

#include "common/text_file.hpp"

namespace tavrisk {

// Takes an optional sign and then digits only, so blanks or a lone sign fail. out is written only
// on success.
bool ParseInt32(std::string_view text, int& out) {
  if (text.empty()) return false;
  std::size_t pos = 0;
  bool negative = false;
  if (text[0] == '+' || text[0] == '-') {
    negative = text[0] == '-';
    pos = 1;
  }
  if (pos == text.size()) return false;
  long long value = 0;
  for (; pos < text.size(); ++pos) {
    const char c = text[pos];
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
    // Tested after each digit, so value can never overflow. 2147483648 itself must pass, as it is
    // needed for the lowest negative int; without a minus the range check below refuses it.
    if (value > 2147483648LL) return false;
  }
  if (negative) value = -value;
  if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
    return false;
  out = static_cast<int>(value);
  return true;
}

// Rounds down but never below 1: 2047 gives "1", 2048 gives "2", and zero, a negative number or
// text that is no number gives "1".
std::string BytesToKilobytes(std::string_view bytes) {
  int number = 0;
  if (!ParseInt32(bytes, number)) number = 0;
  if (number > 1024) return std::to_string(number / 1024);
  return "1";
}

std::string BytesToMegabytes(std::string_view bytes) {
  // stoi cannot throw here, since the text is always a positive number that fits an int.
  const int kilobytes = std::stoi(BytesToKilobytes(bytes));
  const double quotient = static_cast<double>(kilobytes) / 1024.0;
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.15g", quotient);
  std::string text = buffer;
  // %g can still choose an exponent for tiny values; kilobytes are >= 1, so it never does.
  const auto point = text.find('.');
  // Cuts after two decimals without rounding: 1600000 bytes are 1562 KB, the quotient is
  // 1.525390625 and the result "1.52". A whole number has no point and stays as it is, such as
  // "2".
  if (point != std::string::npos && text.size() > point + 3) text.resize(point + 3);
  return text;
}

namespace {
// Pads to at least two digits and never shortens, so a millisecond of 7 gives "07" and 123 gives
// "123".
std::string TwoDigits(int value) {
  return value < 10 ? "0" + std::to_string(value) : std::to_string(value);
}
}  // namespace

std::string RunFolderName(const DateTime& when) {
  return std::to_string(when.year) + "-" + TwoDigits(when.month) + "-" + TwoDigits(when.day) + "-" +
         TwoDigits(when.hour) + "-" + TwoDigits(when.minute) + "-" + TwoDigits(when.second) + "-" +
         TwoDigits(when.millisecond);
}

std::string RunFolderName(const Clock& clock) {
  return RunFolderName(clock.Now());
}

// Only the space character counts; tabs and line breaks stay.
std::string TrimLeadingSpaces(std::string text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  text.erase(0, first);
  return text;
}

std::string TrimTrailingSpaces(std::string text) {
  const auto last = text.find_last_not_of(' ');
  if (last == std::string::npos) return {};
  text.resize(last + 1);
  return text;
}

std::string TrimSpaces(std::string text) {
  if (text.empty()) return text;
  return TrimTrailingSpaces(TrimLeadingSpaces(std::move(text)));
}

// Other characters pass unchanged, '%' included, so a "%2F" already in the text is not encoded
// again. "a b/c" gives "a+b%2Fc".
std::string EncodeUrlChars(std::string_view text) {
  // One pass gives the same result as the five replacements in turn: none of the
  // replacement texts contains a character that a later replacement would touch.
  std::string out;
  out.reserve(text.size() + text.size() / 4);
  for (const char c : text) {
    switch (c) {
      case ' ':
        out += '+';
        break;
      case '/':
        out += "%2F";
        break;
      case '?':
        out += "%3F";
        break;
      case ':':
        out += "%3A";
        break;
      case '\\':
        out += "%5C";
        break;
      default:
        out += c;
    }
  }
  return out;
}

// A CR LF pair becomes one '+', while an LF on its own vanishes: "a\nb" gives "ab".
std::string FlattenLineBreaks(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    if (c == '\r')
      out += '+';
    else if (c != '\n')
      out += c;
  }
  return out;
}

std::string SingleLine(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\r' || c == '\n') {
      out += ' ';
      // Skips the LF of a pair, so that CR LF gives one blank and not two.
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      out += c;
    }
  }
  return out;
}

// Slashes stay, so a whole path can be passed. It must not be encoded yet, as '%' itself becomes
// "%25".
std::string PercentEncodePath(std::string_view path) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(path.size());
  for (const char ch : path) {
    // Unsigned, because a negative char would index outside kHex below.
    const auto c = static_cast<unsigned char>(ch);
    const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                       c == '-' || c == '.' || c == '_' || c == '~' || c == '/';
    if (plain) {
      out += ch;
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 0x0F];
    }
  }
  return out;
}

std::string WrapText(std::string_view text, std::size_t width) {
  // A width of zero would take nothing off the text, and the loops would never end.
  if (width < 1) width = 1;
  std::string out;
  if (text.empty()) return out;
  const auto emit = [&out](std::string_view line) {
    out.append(line);
    out += "\r\n";
  };
  for (const std::string& line : SplitLines(text)) {
    std::string_view rest = line;
    if (rest.empty()) {
      emit(rest);
      continue;
    }
    while (!rest.empty()) {
      if (rest.size() <= width) {
        emit(rest);
        break;
      }
      const auto firstBlank = rest.find(' ');
      if (firstBlank == std::string_view::npos) {
        while (!rest.empty()) {
          // A line without blanks is cut hard: "abcdefgh" at width 3 gives "abc", "def" and "gh".
          emit(rest.substr(0, width));
          rest.remove_prefix(std::min(width, rest.size()));
        }
        break;
      }
      const std::size_t p = firstBlank + 1;  // 1-based position of the first blank
      // The blank counts as part of the word: at width 5, "abcde fg" has p = 6, so "abcde" is cut
      // off and the next piece starts with the blank.
      if (p > width) {
        emit(rest.substr(0, width));
        rest.remove_prefix(width);
        continue;
      }
      // Gathers whole words with their blanks while they fit: "aa bb cc" at width 6 takes 3 + 3
      // and emits "aa bb ", then "cc". The first word is known to fit, so each round takes
      // something off.
      std::size_t pieceLength = 0;
      std::string_view scan = rest;
      while (true) {
        const auto blank = scan.find(' ');
        if (blank == std::string_view::npos) break;
        const std::size_t q = blank + 1;
        if (pieceLength + q > width) break;
        pieceLength += q;
        scan.remove_prefix(q);
      }
      emit(rest.substr(0, pieceLength));
      rest.remove_prefix(pieceLength);
    }
  }
  return out;
}

// A single pass, so the '&' of an entity just written is not escaped again. The single quote
// stays, so attribute values need double quotes around them.
std::string EscapeHtml(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

}  // namespace tavrisk
