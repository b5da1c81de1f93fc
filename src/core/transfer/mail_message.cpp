#include "transfer/mail_message.hpp"

#include <sodium.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <system_error>

#include "common/cp1252.hpp"
#include "common/file_error.hpp"
#include "common/text_file.hpp"
#include "transfer/mail_encoding.hpp"

namespace tavrisk {

namespace {

constexpr std::size_t kHeaderWidth = 78;
// The longest line a mail may hold (RFC 5322), CR LF not counted.
constexpr std::size_t kMaxLine = 998;
constexpr std::size_t kEncodedLineWidth = 76;
constexpr const char* kCrLf = "\r\n";
constexpr const char* kFold = "\r\n ";

// What is left of a line with encoded words after the first characters.
std::size_t Room(std::size_t used) {
  return used < kEncodedLineWidth ? kEncodedLineWidth - used : 0;
}

// A header's lines, each ended by CR LF; the value may already hold folds.
void AddHeader(std::string& out, std::string_view name, std::string_view value) {
  out.append(name).append(": ").append(value).append(kCrLf);
}

// An ASCII value folded before blanks so that lines keep within 78 characters where the words
// allow it; unfolding gives the value back.
std::string FoldAtBlanks(std::string_view name, std::string_view value) {
  std::string out;
  std::size_t lineLength = name.size() + 2;
  std::size_t start = 0;
  while (start < value.size()) {
    // The next word: the blanks before it and its characters.
    std::size_t end = value.find_first_not_of(" \t", start);
    if (end == std::string_view::npos) end = value.size();
    end = std::min(value.find_first_of(" \t", end), value.size());
    const std::string_view word = value.substr(start, end - start);
    // A fold goes before a blank that follows text, so no line is only blanks.
    const bool foldable = start > 0 && (word.front() == ' ' || word.front() == '\t') &&
                          word.find_first_not_of(" \t") != std::string_view::npos &&
                          value[start - 1] != ' ' && value[start - 1] != '\t';
    if (foldable && lineLength + word.size() > kHeaderWidth) {
      out += kCrLf;
      lineLength = 0;
    }
    out += word;
    lineLength += word.size();
    start = end;
  }
  return out;
}

std::string JoinFolded(const std::vector<std::string>& words) {
  std::string out;
  for (const std::string& word : words) {
    if (!out.empty()) out += kFold;
    out += word;
  }
  return out;
}

// Text beyond ASCII as encoded words in a character set that carries all of it.
std::string EncodedText(std::string_view text, MailCharSet least, std::size_t firstRoom) {
  return JoinFolded(EncodedWords(text, CharSetCarrying(text, least), firstRoom));
}

// The longest run of text without a blank: what folding at blanks cannot break.
std::size_t LongestWord(std::string_view text) {
  std::size_t longest = 0;
  std::size_t run = 0;
  for (const char c : text) {
    run = c == ' ' || c == '\t' ? 0 : run + 1;
    longest = std::max(longest, run);
  }
  return longest;
}

// Free text (a subject, the program's own header values): text beyond ASCII as encoded words,
// anything else folded at blanks; ASCII with a word too long for any line goes as encoded
// words too, which can be broken anywhere.
std::string Unstructured(std::string_view name, std::string_view text, MailCharSet charSet) {
  const std::string value = WithoutLineBreaks(text);
  if (IsAscii(value) && name.size() + 2 + LongestWord(value) <= kMaxLine)
    return FoldAtBlanks(name, value);
  return EncodedText(value, charSet, Room(name.size() + 2));
}

// An address as it stands, where a byte beyond ASCII has no place (a header holds 7-bit text
// only; an address the server could take beyond ASCII needs its SMTPUTF8 extension).
std::string AddressText(std::string_view address) {
  std::string out = WithoutLineBreaks(address);
  for (char& c : out)
    if (static_cast<unsigned char>(c) > 0x7F) c = '?';
  return out;
}

// A list of addresses: folded after its commas where a line would grow too long.
std::string AddressListText(std::string_view header, std::string_view addresses) {
  const std::string text = AddressText(addresses);
  if (header.size() + 2 + text.size() <= kHeaderWidth) return text;
  std::string out;
  std::size_t lineLength = header.size() + 2;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find(',', start);
    end = end == std::string::npos ? text.size() : end + 1;
    std::string_view item = std::string_view(text).substr(start, end - start);
    if (start > 0 && lineLength + item.size() > kHeaderWidth && item.front() == ' ') {
      out += kCrLf;
      lineLength = 0;
    }
    out += item;
    lineLength += item.size();
    start = end;
  }
  return out;
}

bool IsAtomText(char c) {
  const auto byte = static_cast<unsigned char>(c);
  if ((byte >= '0' && byte <= '9') || (byte >= 'A' && byte <= 'Z') ||
      (byte >= 'a' && byte <= 'z')) {
    return true;
  }
  return std::string_view("!#$%&'*+-/=?^_`{|}~").find(c) != std::string_view::npos;
}

// The text with each of the given characters escaped by a backslash.
std::string Escaped(std::string_view text, std::string_view special) {
  std::string out;
  for (const char c : text) {
    if (special.find(c) != std::string_view::npos) out += '\\';
    out += c;
  }
  return out;
}

// A display name: as it stands when it is words of plain characters, quoted when it holds
// specials, encoded words when it holds characters beyond ASCII.
std::string DisplayName(std::string_view name, std::string_view header, MailCharSet charSet) {
  // A name too long for one line goes as encoded words, which fold.
  if (!IsAscii(name) || header.size() + 2 + LongestWord(name) + 2 > kMaxLine)
    return EncodedText(name, charSet, Room(header.size() + 2));
  const bool plain =
      std::all_of(name.begin(), name.end(), [](char c) { return c == ' ' || IsAtomText(c); });
  if (plain) return std::string(name);
  return "\"" + Escaped(name, "\"\\") + "\"";
}

// "name <address>", or the address alone when there is no name.
std::string Mailbox(std::string_view header, std::string_view name, std::string_view address,
                    MailCharSet charSet) {
  const std::string text = WithoutLineBreaks(name);
  if (text.empty()) return AddressListText(header, address);
  return DisplayName(text, header, charSet) + " <" + AddressText(address) + ">";
}

// "address(name)": the name as a comment right after the address.
std::string MailboxWithComment(std::string_view name, std::string_view address,
                               MailCharSet charSet) {
  const std::string text = WithoutLineBreaks(name);
  const std::string addressText = AddressText(address);
  if (text.empty()) return addressText;
  if (!IsAscii(text) || addressText.size() + 8 + LongestWord(text) > kMaxLine) {
    const std::size_t used = std::string_view("From: (").size() + addressText.size();
    return addressText + "(" + EncodedText(text, charSet, Room(used)) + ")";
  }
  return addressText + "(" + Escaped(text, "()\\") + ")";
}

// A parameter of a content header holding a file name: quoted, or for a name beyond ASCII in
// the RFC 2231 form "name*=ISO-8859-1''caf%E9.zip", in a character set that carries it.
std::string FileNameParameter(std::string_view parameter, std::string_view name,
                              MailCharSet charSet) {
  if (IsAscii(name)) {
    return std::string(parameter) + "=\"" + Escaped(name, "\"\\") + "\"";
  }
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string value;
  for (const char c : name) {
    const auto byte = static_cast<unsigned char>(c);
    const bool plain = (byte >= '0' && byte <= '9') || (byte >= 'A' && byte <= 'Z') ||
                       (byte >= 'a' && byte <= 'z') ||
                       std::string_view("!#$&+-.^_`|~").find(c) != std::string_view::npos;
    if (plain) {
      value += c;
    } else {
      value += {'%', kHex[byte >> 4], kHex[byte & 0x0F]};
    }
  }
  return std::string(parameter) + "*=" + MailCharSetName(CharSetCarrying(name, charSet)) + "''" +
         value;
}

struct Attachment {
  std::string name;  // cp1252, without line breaks
  std::string bytes;
};

std::vector<Attachment> ReadAttachments(const MailMessage& message) {
  std::vector<Attachment> attachments;
  for (const std::filesystem::path& path : message.attachments) {
    std::optional<std::string> bytes = ReadFileBytes(path);
    if (!bytes) {
      std::error_code error;
      const auto status = std::filesystem::status(path, error);
      const int reason = error ? error.value() : std::filesystem::is_directory(status) ? EISDIR : 0;
      throw FileReadError(path, reason);
    }
    // File names on disk are UTF-8; the message's texts are cp1252.
    const std::string name = WithoutLineBreaks(Utf8ToCp1252(path.filename().string()));
    attachments.push_back(Attachment{name, std::move(*bytes)});
  }
  return attachments;
}

// The body's lines as they stand; a line break inside a line starts a new one.
std::vector<std::string> BodyLines(const MailMessage& message) {
  std::vector<std::string> lines;
  for (const std::string& line : message.body) {
    if (line.find_first_of("\r\n") == std::string::npos) {
      lines.push_back(line);
    } else {
      for (std::string& part : SplitLines(line)) lines.push_back(std::move(part));
    }
  }
  return lines;
}

// The text part: its content headers and its encoded content, lines ended by CR LF.
struct TextPart {
  std::string headers;
  std::string content;
};

// The text goes out in the least character set that carries all its lines, and
// quoted-printable unless every line may travel as it stands.
TextPart MakeTextPart(const std::vector<std::string>& lines, MailCharSet least) {
  const bool sevenBit = std::all_of(lines.begin(), lines.end(),
                                    [](const std::string& line) { return IsSevenBitLine(line); });
  MailCharSet charSet = least;
  for (const std::string& line : lines) charSet = CharSetCarrying(line, charSet);
  TextPart part;
  AddHeader(part.headers, "Content-Type",
            std::string("text/plain; charset=") + MailCharSetName(charSet));
  AddHeader(part.headers, "Content-Transfer-Encoding", sevenBit ? "7bit" : "quoted-printable");
  for (const std::string& line : lines) {
    if (sevenBit) {
      part.content.append(line).append(kCrLf);
    } else {
      for (const std::string& encoded : QuotedPrintableLines(line)) {
        part.content.append(encoded).append(kCrLf);
      }
    }
  }
  return part;
}

// An attachment part's content headers and the empty line after them; its base64 lines follow.
std::string AttachmentHeaders(const Attachment& attachment, MailCharSet charSet) {
  std::string headers;
  AddHeader(headers, "Content-Type",
            "application/octet-stream; " + FileNameParameter("name", attachment.name, charSet));
  AddHeader(headers, "Content-Transfer-Encoding", "base64");
  AddHeader(headers, "Content-Disposition",
            "attachment; " + FileNameParameter("filename", attachment.name, charSet));
  headers += kCrLf;
  return headers;
}

std::string Hex(const unsigned char* bytes, std::size_t size) {
  std::string hex(size * 2 + 1, '\0');
  sodium_bin2hex(hex.data(), hex.size(), bytes, size);
  hex.pop_back();
  return hex;
}

void HashIn(crypto_generichash_state& state, std::string_view text) {
  const std::uint64_t size = text.size();
  crypto_generichash_update(&state, reinterpret_cast<const unsigned char*>(&size), sizeof size);
  crypto_generichash_update(&state, reinterpret_cast<const unsigned char*>(text.data()),
                            text.size());
}

// The boundary's own part: the stamp's random one; a stamp without one gives one made from the
// stamp and the message's texts and sizes, never its attachments' bytes (so the same message
// and stamp give the same text, another message another boundary).
std::string BoundaryToken(const MailStamp& stamp, const std::string& textPart,
                          const std::vector<Attachment>& attachments) {
  if (sodium_init() < 0) throw std::runtime_error("Unable to start the mail encoder.");
  if (!stamp.boundary.empty()) return stamp.boundary;
  crypto_generichash_state state;
  unsigned char hash[16];
  crypto_generichash_init(&state, nullptr, 0, sizeof hash);
  HashIn(state, stamp.date);
  HashIn(state, stamp.messageId);
  HashIn(state, textPart);
  for (const Attachment& attachment : attachments) {
    HashIn(state, attachment.name);
    HashIn(state, std::to_string(attachment.bytes.size()));
  }
  crypto_generichash_final(&state, hash, sizeof hash);
  return Hex(hash, sizeof hash);
}

// "=_" never occurs in base64 or quoted-printable text, so the attachments' lines need no look;
// only the texts that go as they stand (a 7bit text part, the parts' headers) could hold the
// boundary, and then another one is made from it.
std::string Boundary(const std::string& token, const std::vector<std::string>& plainTexts) {
  for (std::uint32_t round = 0;; ++round) {
    std::string boundary = "=_Tavrisk_" + token;
    if (round > 0) {
      crypto_generichash_state state;
      unsigned char hash[16];
      crypto_generichash_init(&state, nullptr, 0, sizeof hash);
      HashIn(state, token);
      crypto_generichash_update(&state, reinterpret_cast<const unsigned char*>(&round),
                                sizeof round);
      crypto_generichash_final(&state, hash, sizeof hash);
      boundary = "=_Tavrisk_" + Hex(hash, sizeof hash);
    }
    const bool unused = std::none_of(
        plainTexts.begin(), plainTexts.end(),
        [&](const std::string& text) { return text.find(boundary) != std::string::npos; });
    if (unused) return boundary;
  }
}

}  // namespace

std::string ComposeMail(const MailMessage& message, const MailStamp& stamp) {
  const std::vector<Attachment> attachments = ReadAttachments(message);
  const MailCharSet charSet = message.charSet;

  std::string out;
  for (const auto& [name, value] : message.extraHeaders) {
    const std::string headerName = WithoutLineBreaks(name);
    AddHeader(out, headerName, Unstructured(headerName, value, charSet));
  }
  AddHeader(out, "From",
            message.nameAsComment
                ? MailboxWithComment(message.senderName, message.senderAddress, charSet)
                : Mailbox("From", message.senderName, message.senderAddress, charSet));
  AddHeader(out, "To", Mailbox("To", message.recipientName, message.recipient, charSet));
  if (!message.replyTo.empty()) AddHeader(out, "Reply-To", AddressText(message.replyTo));
  AddHeader(out, "Subject", Unstructured("Subject", message.subject, charSet));
  if (!stamp.date.empty()) AddHeader(out, "Date", AddressText(stamp.date));
  if (!stamp.messageId.empty()) AddHeader(out, "Message-ID", AddressText(stamp.messageId));
  AddHeader(out, "MIME-Version", "1.0");

  std::vector<std::string> lines = BodyLines(message);
  if (attachments.empty() || message.encoding == MailEncoding::UUCode) {
    for (const Attachment& attachment : attachments) {
      // A blank line parts a file from the text before it; an empty body needs none.
      if (!lines.empty()) lines.emplace_back();
      for (std::string& line : UuencodedLines(attachment.name, attachment.bytes)) {
        lines.push_back(std::move(line));
      }
    }
    const TextPart text = MakeTextPart(lines, charSet);
    out += text.headers;
    out += kCrLf;
    out += text.content;
    return out;
  }

  const TextPart text = MakeTextPart(lines, charSet);
  // The texts that go as they stand: the text part, then each attachment's headers.
  std::vector<std::string> plainTexts;
  plainTexts.push_back(text.headers + kCrLf + text.content);
  for (const Attachment& attachment : attachments)
    plainTexts.push_back(AttachmentHeaders(attachment, charSet));
  const std::string boundary =
      Boundary(BoundaryToken(stamp, plainTexts.front(), attachments), plainTexts);
  const std::string delimiter = "\r\n--" + boundary + kCrLf;

  // The whole message is written into one buffer sized for it beforehand.
  std::size_t size =
      out.size() + boundary.size() + 128 + (attachments.size() + 2) * delimiter.size();
  for (const std::string& plain : plainTexts) size += plain.size();
  for (const Attachment& attachment : attachments) size += Base64LinesSize(attachment.bytes.size());
  out.reserve(size);

  AddHeader(out, "Content-Type", "multipart/mixed; boundary=\"" + boundary + "\"");
  out += kCrLf;
  out += "This is a multi-part message in MIME format.\r\n";
  // The line break before each delimiter belongs to the delimiter, so the text's last line
  // keeps its own.
  out += delimiter;
  out += plainTexts.front();
  for (std::size_t i = 0; i < attachments.size(); ++i) {
    out += delimiter;
    out += plainTexts[i + 1];
    AppendBase64Lines(out, attachments[i].bytes);
  }
  out += "\r\n--" + boundary + "--" + kCrLf;
  return out;
}

}  // namespace tavrisk
