#pragma once
// The encodings a mail message is made of: texts in the message's character set,
// quoted-printable body lines, RFC 2047 encoded words for header texts, base64 and uuencoded
// attachment lines. Every line here is without its line break.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "transfer/mail_message.hpp"

namespace tavrisk {

// "US-ASCII", "ISO-8859-1" or "windows-1252".
[[nodiscard]] const char* MailCharSetName(MailCharSet charSet);

// The character set cp1252 text goes out in: at least the given one, and one that carries
// every byte of the text as it stands: ISO-8859-1 for bytes above 0x9F, windows-1252 for the
// bytes 0x80-0x9F (the euro sign, typographic quotes), which Latin-1 lacks.
[[nodiscard]] MailCharSet CharSetCarrying(std::string_view text, MailCharSet least);

// Each CR and LF as a blank: a header value can never start a line of its own.
[[nodiscard]] std::string WithoutLineBreaks(std::string_view text);

[[nodiscard]] bool IsAscii(std::string_view text);

// A line that may travel as "7bit": ASCII without NUL, at most 998 bytes.
[[nodiscard]] bool IsSevenBitLine(std::string_view line);

// One text line as quoted-printable lines of at most 76 characters; all but the last end in
// the soft line break "=".
[[nodiscard]] std::vector<std::string> QuotedPrintableLines(std::string_view line);

// The text (in the character set) as RFC 2047 "Q" encoded words, each at most 75 characters
// and the first at most firstRoom (the room left on the header's first line). The decoded
// words joined give the text again; whitespace between them is not part of it.
[[nodiscard]] std::vector<std::string> EncodedWords(std::string_view text, MailCharSet charSet,
                                                    std::size_t firstRoom);

// The bytes as base64 in lines of 76 characters, each ended by CR LF, appended to out in one
// step: out grows once, by Base64LinesSize.
void AppendBase64Lines(std::string& out, std::string_view bytes);
[[nodiscard]] std::size_t Base64LinesSize(std::size_t byteCount);

// "begin 644 <name>", lines of 45 bytes each, the empty line "`", "end".
[[nodiscard]] std::vector<std::string> UuencodedLines(std::string_view fileName,
                                                      std::string_view bytes);

}  // namespace tavrisk
