/*
 * Composes mails and takes the text apart again to check headers, character sets, attachments and
 * line lengths. BasicMessage is the plain starting point and kStamp fixes the date and message ID,
 * so the same input gives the same text and can be compared whole. SplitCrLf, HeaderBlock, BodyOf
 * and Header cut out the part to look at, and the decoders, written here or taken from libsodium,
 * undo an encoding without help from the code that made it. Subjects, names and bodies are cp1252
 * bytes, while file names on disk are UTF-8.
 */
#include <gtest/gtest.h>
#include <sodium.h>

#include <cstdint>
#include <string>
#include <vector>

#include "common/file_error.hpp"
#include "support/temp_dir.hpp"
#include "transfer/mail_encoding.hpp"
#include "transfer/mail_message.hpp"
#include "transfer/mail_session.hpp"

namespace tavrisk {
namespace {

namespace fs = std::filesystem;
using testing::TempDir;
using testing::WriteBytes;

// Carries no boundary, unlike the stamps near the end of the tests: with this one the boundary of
// a mail with attachments changes when the content of a file does.
const MailStamp kStamp{"Mon, 14 Dec 2026 09:12:01 +0000", "<1.2@host.example>"};

// Pure ASCII, short lines and no attachment, so it goes out as 7bit text. Character set, encoding
// and reply address keep their defaults until a test sets them.
MailMessage BasicMessage() {
  MailMessage message;
  message.senderAddress = "jane@example.com";
  message.senderName = "Jane Doe";
  message.recipient = "submit@site.example";
  message.subject = "My App 1.0";
  message.body = {"Hello,", "", "Line three."};
  message.extraHeaders = {{"X-Mailer", "Tavrisk 2.26"}, {"X-Tavrisk", "Sent by its publisher"}};
  return message;
}

// Cuts at CR LF pairs alone; a lone CR or LF stays inside its line. A final CR LF adds no empty
// line, but one in the middle does: "a\r\n\r\nb\r\n" gives "a", "" and "b".
std::vector<std::string> SplitCrLf(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find("\r\n", start);
    if (end == std::string::npos) {
      lines.push_back(text.substr(start));
      break;
    }
    lines.push_back(text.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

// The + 2 keeps the CR LF of the last header and leaves out that of the blank line, so no line of
// the block is empty. The text must contain a blank line.
std::string HeaderBlock(const std::string& text) {
  return text.substr(0, text.find("\r\n\r\n") + 2);
}

// Starts after the first blank line; later ones belong to the body. It works on a single part of a
// multipart mail too, since a part has the same shape.
std::string BodyOf(const std::string& text) {
  return text.substr(text.find("\r\n\r\n") + 4);
}

// The header lines with their folds undone.
std::vector<std::string> Headers(const std::string& text) {
  std::vector<std::string> headers;
  for (const std::string& line : SplitCrLf(HeaderBlock(text))) {
    if (!line.empty() && (line[0] == ' ' || line[0] == '\t')) {
      // A fold is a CR LF put before a blank that was already there, so joining the lines with
      // their leading blank gives back the value as it was. The first line must be a header, or
      // back() would have nothing to return.
      headers.back() += line;
    } else {
      headers.push_back(line);
    }
  }
  return headers;
}

std::string Header(const std::string& text, const std::string& name) {
  for (const std::string& header : Headers(text)) {
    // Searching backwards from position 0 can match at the start alone, which makes this a test
    // for a prefix.
    if (header.rfind(name + ": ", 0) == 0) return header.substr(name.size() + 2);
  }
  return "<none>";
}

// Takes upper-case digits, as the encoders write them. A lower-case a would give 97 - 65 + 10 =
// 42, so a comparison of decoded text also notices escapes in the wrong case.
int HexValue(char c) {
  return c <= '9' ? c - '0' : c - 'A' + 10;
}

// Decodes "=?ISO-8859-1?Q?...?=" words (the blanks between them are not text).
std::string DecodeQWords(const std::string& value) {
  const std::string prefix = "=?ISO-8859-1?Q?";
  std::string text;
  std::size_t at = 0;
  while ((at = value.find(prefix, at)) != std::string::npos) {
    // The first "?=" ends the word, so a question mark or equals sign of the text itself has to be
    // escaped inside it.
    const std::size_t end = value.find("?=", at + prefix.size());
    for (std::size_t i = at + prefix.size(); i < end; ++i) {
      if (value[i] == '_') {
        text += ' ';
      } else if (value[i] == '=') {
        text += static_cast<char>(HexValue(value[i + 1]) * 16 + HexValue(value[i + 2]));
        // Together with the loop's own step this passes the three characters of an escape: "=E9"
        // gives 14 * 16 + 9 = 233.
        i += 2;
      } else {
        text += value[i];
      }
    }
    at = end + 2;
  }
  return text;
}

// Quoted-printable text back to its bytes, lines ended by CR LF.
std::string DecodeQuotedPrintable(const std::string& content) {
  std::string text;
  for (const std::string& line : SplitCrLf(content)) {
    // An equals sign at the end of a line is a soft break: it is dropped and the next line
    // continues this one, so no CR LF is added for it below.
    const bool soft = !line.empty() && line.back() == '=';
    const std::string data = soft ? line.substr(0, line.size() - 1) : line;
    for (std::size_t i = 0; i < data.size(); ++i) {
      if (data[i] == '=') {
        text += static_cast<char>(HexValue(data[i + 1]) * 16 + HexValue(data[i + 2]));
        i += 2;
      } else {
        text += data[i];
      }
    }
    if (!soft) text += "\r\n";
  }
  return text;
}

std::string DecodeBase64(const std::string& text) {
  std::string bytes(text.size(), '\0');
  std::size_t length = 0;
  // The "\r\n" argument lists characters to skip, which lets the text keep its line ends. The
  // buffer is as long as the text, more than the bytes can need; length then says how much of it
  // was filled.
  const int result =
      sodium_base642bin(reinterpret_cast<unsigned char*>(bytes.data()), bytes.size(), text.data(),
                        text.size(), "\r\n", &length, nullptr, sodium_base64_VARIANT_ORIGINAL);
  EXPECT_EQ(result, 0) << text;
  bytes.resize(length);
  return bytes;
}

// The data of uuencoded lines (those between "begin" and "end").
std::string DecodeUu(const std::vector<std::string>& lines) {
  std::string bytes;
  for (const std::string& line : lines) {
    // A character carries six bits as its code less 32. The mask makes the grave accent (96) zero,
    // the same as a blank: 64 & 0x3F is 0.
    const auto value = [](char c) { return (c - 32) & 0x3F; };
    // The line "#0V%T" starts with 35 - 32 = 3 bytes; its group is 16, 54, 5, 52, which the shifts
    // below turn into 67, 97, 116, or "Cat".
    const int count = value(line[0]);
    std::string group;
    for (std::size_t i = 1; i + 3 < line.size(); i += 4) {
      const int a = value(line[i]), b = value(line[i + 1]), c = value(line[i + 2]),
                d = value(line[i + 3]);
      group += static_cast<char>((a << 2) | (b >> 4));
      group += static_cast<char>(((b & 0x0F) << 4) | (c >> 2));
      group += static_cast<char>(((c & 0x03) << 6) | d);
    }
    // Groups come in threes of bytes, so the last may hold padding; the count from the line's
    // first character cuts it off.
    bytes += group.substr(0, static_cast<std::size_t>(count));
  }
  return bytes;
}

// Repeatable test data. As 37 is odd, i * 37 runs through all 256 values in each block of 256, and
// i / 256 shifts the next block by one so that blocks differ. A size below 256 holds just a part
// of the values, without repeats.
std::string AllBytes(std::size_t size) {
  std::string bytes;
  for (std::size_t i = 0; i < size; ++i) bytes += static_cast<char>((i * 37 + i / 256) & 0xFF);
  return bytes;
}

// Compared as one text, since the order of the headers counts: the extra ones come first, the MIME
// ones last.
TEST(MailMessage, PlainMessageHasTheHeadersInOrderAndTheBodyAsLines) {
  EXPECT_EQ(ComposeMail(BasicMessage(), kStamp),
            "X-Mailer: Tavrisk 2.26\r\n"
            "X-Tavrisk: Sent by its publisher\r\n"
            "From: Jane Doe <jane@example.com>\r\n"
            "To: submit@site.example\r\n"
            "Subject: My App 1.0\r\n"
            "Date: Mon, 14 Dec 2026 09:12:01 +0000\r\n"
            "Message-ID: <1.2@host.example>\r\n"
            "MIME-Version: 1.0\r\n"
            "Content-Type: text/plain; charset=US-ASCII\r\n"
            "Content-Transfer-Encoding: 7bit\r\n"
            "\r\n"
            "Hello,\r\n"
            "\r\n"
            "Line three.\r\n");
}

// A recipient name moves the address into angle brackets, where the basic message has it bare, and
// Reply-To takes its place between To and Subject.
TEST(MailMessage, ReplyToAndTheRecipientsNameComeWhenSet) {
  MailMessage message = BasicMessage();
  message.replyTo = "answers@example.com";
  message.recipientName = "Site Editor";
  message.body.clear();
  const std::string text = ComposeMail(message, kStamp);
  EXPECT_EQ(Headers(text),
            (std::vector<std::string>{
                "X-Mailer: Tavrisk 2.26", "X-Tavrisk: Sent by its publisher",
                "From: Jane Doe <jane@example.com>", "To: Site Editor <submit@site.example>",
                "Reply-To: answers@example.com", "Subject: My App 1.0",
                "Date: Mon, 14 Dec 2026 09:12:01 +0000", "Message-ID: <1.2@host.example>",
                "MIME-Version: 1.0", "Content-Type: text/plain; charset=US-ASCII",
                "Content-Transfer-Encoding: 7bit"}));
  // An empty body: nothing after the blank line.
  EXPECT_EQ(BodyOf(text), "");
}

// A comma would split the name into two addresses, so such a name is put in quotes, with a
// backslash before quotes of its own. In the comment form it is the parentheses that need the
// backslash. An encoded word stands without quotes, and an empty name leaves the bare address in
// both forms.
TEST(MailMessage, SenderAsNameAndAddressOrAsAddressWithTheNameAsComment) {
  const struct {
    const char* name;
    bool asComment;
    MailCharSet charSet;
    const char* from;
  } cases[] = {
      {"Jane Doe", false, MailCharSet::UsAscii, "Jane Doe <jane@example.com>"},
      {"Jane Doe", true, MailCharSet::UsAscii, "jane@example.com(Jane Doe)"},
      {"Doe, Jane", false, MailCharSet::UsAscii, "\"Doe, Jane\" <jane@example.com>"},
      {"J. \"JD\" Doe", false, MailCharSet::UsAscii, "\"J. \\\"JD\\\" Doe\" <jane@example.com>"},
      {"Jane (JD) Doe", true, MailCharSet::UsAscii, "jane@example.com(Jane \\(JD\\) Doe)"},
      {"", false, MailCharSet::UsAscii, "jane@example.com"},
      {"", true, MailCharSet::UsAscii, "jane@example.com"},
      // Beyond ASCII: in the least character set that carries the name, whatever the
      // message's own.
      {"Ren\xE9 M\xFCller", false, MailCharSet::UsAscii,
       "=?ISO-8859-1?Q?Ren=E9_M=FCller?= <jane@example.com>"},
      {"Ren\xE9 M\xFCller", false, MailCharSet::Iso88591,
       "=?ISO-8859-1?Q?Ren=E9_M=FCller?= <jane@example.com>"},
      {"Ren\xE9 M\xFCller", true, MailCharSet::Iso88591,
       "jane@example.com(=?ISO-8859-1?Q?Ren=E9_M=FCller?=)"},
      {"J\xFCrgen \x80", false, MailCharSet::UsAscii,
       "=?windows-1252?Q?J=FCrgen_=80?= <jane@example.com>"},
      {"J\xFCrgen \x80", true, MailCharSet::Iso88591,
       "jane@example.com(=?windows-1252?Q?J=FCrgen_=80?=)"},
  };
  for (const auto& item : cases) {
    SCOPED_TRACE(item.from);
    MailMessage message = BasicMessage();
    message.senderName = item.name;
    message.nameAsComment = item.asComment;
    message.charSet = item.charSet;
    EXPECT_EQ(Header(ComposeMail(message, kStamp), "From"), item.from);
  }
}

TEST(MailMessage, TextGoesOutInTheLeastCharacterSetThatCarriesEveryByte) {
  // cp1252: e acute, the euro sign (0x80), a right quote (0x92), the pound sign (0xA3).
  const std::string latin1 =
      "Caf\xE9 \xA3"
      "5";
  // The 5 has a literal of its own in both strings, because a \x escape takes in hex digits that
  // follow: "\xA35" would be read as one escape.
  const std::string cp1252 =
      "Caf\xE9 \x80 it\x92s \xA3"
      "5";
  // The message's character set is the least one to use, not a fixed choice: a plain line keeps
  // the label ISO-8859-1 if that was asked for, while 0xE9 lifts US-ASCII to ISO-8859-1 and 0x80
  // or 0x92 lifts either to windows-1252. The transfer encoding follows the bytes and not the
  // label, so plain text stays 7bit.
  const struct {
    MailCharSet charSet;
    std::string line;
    const char* contentType;
    const char* encoding;
    const char* body;
  } cases[] = {
      {MailCharSet::UsAscii, "Plain", "text/plain; charset=US-ASCII", "7bit", "Plain\r\n"},
      {MailCharSet::Iso88591, "Plain", "text/plain; charset=ISO-8859-1", "7bit", "Plain\r\n"},
      {MailCharSet::UsAscii, latin1, "text/plain; charset=ISO-8859-1", "quoted-printable",
       "Caf=E9 =A35\r\n"},
      {MailCharSet::Iso88591, latin1, "text/plain; charset=ISO-8859-1", "quoted-printable",
       "Caf=E9 =A35\r\n"},
      {MailCharSet::UsAscii, cp1252, "text/plain; charset=windows-1252", "quoted-printable",
       "Caf=E9 =80 it=92s =A35\r\n"},
      {MailCharSet::Iso88591, cp1252, "text/plain; charset=windows-1252", "quoted-printable",
       "Caf=E9 =80 it=92s =A35\r\n"},
  };
  for (const auto& item : cases) {
    // The inner parentheses make a std::string first; without them the two character pointers
    // would be added.
    SCOPED_TRACE(item.contentType + (" " + item.line));
    MailMessage message = BasicMessage();
    message.charSet = item.charSet;
    message.body = {item.line};
    const std::string text = ComposeMail(message, kStamp);
    EXPECT_EQ(Header(text, "Content-Type"), item.contentType);
    EXPECT_EQ(Header(text, "Content-Transfer-Encoding"), item.encoding);
    EXPECT_EQ(BodyOf(text), item.body);
  }
}

TEST(MailMessage, AccentedSubjectGoesOutAsEncodedWordsWithinTheLineLimits) {
  MailMessage message = BasicMessage();
  message.charSet = MailCharSet::Iso88591;
  message.subject = "Caf\xE9 cr\xE8me \x80";
  EXPECT_EQ(Header(ComposeMail(message, kStamp), "Subject"),
            "=?windows-1252?Q?Caf=E9_cr=E8me_=80?=");
  message.charSet = MailCharSet::UsAscii;
  EXPECT_EQ(Header(ComposeMail(message, kStamp), "Subject"),
            "=?windows-1252?Q?Caf=E9_cr=E8me_=80?=");
  message.subject = "Caf\xE9 cr\xE8me";
  EXPECT_EQ(Header(ComposeMail(message, kStamp), "Subject"), "=?ISO-8859-1?Q?Caf=E9_cr=E8me?=");

  // Long enough for several words and lines.
  message.charSet = MailCharSet::Iso88591;
  std::string subject;
  // The equals sign, question mark, underscore and blank have a meaning inside an encoded word, so
  // a missing escape would show up when decoding. The subject is 20 * 11 = 220 bytes and ends in a
  // blank that must survive.
  for (int i = 0; i < 20; ++i) subject += "R\xE9sum\xE9 =?_ ";
  message.subject = subject;
  const std::string text = ComposeMail(message, kStamp);
  const std::string value = Header(text, "Subject");
  EXPECT_EQ(DecodeQWords(value), subject);
  int words = 0;
  bool inSubject = false;
  for (const std::string& line : SplitCrLf(HeaderBlock(text))) {
    if (line.rfind("Subject: ", 0) == 0) inSubject = true;
    if (!inSubject) continue;
    // The first line that is neither the subject nor a fold of it ends the walk, so other headers
    // are not measured.
    if (line.rfind("Subject: ", 0) != 0 && line[0] != ' ') break;
    EXPECT_LE(line.size(), 76u) << line;
    for (std::size_t at = 0; (at = line.find("=?", at)) != std::string::npos;) {
      // The 15 characters skipped are "=?ISO-8859-1?Q?". Searching from the start of the word
      // could stop too early, as a text that begins with an escape reads "?Q?=E9" and has a "?="
      // there.
      const std::size_t end = line.find("?=", at + 15) + 2;
      EXPECT_LE(end - at, 75u);
      ++words;
      at = end;
    }
  }
  EXPECT_GT(words, 3);
}

TEST(MailMessage, LongPlainSubjectIsFoldedAtBlanks) {
  MailMessage message = BasicMessage();
  std::string subject;
  // Two blanks after each word: a fold may fall between them, and both have to come back when it
  // is undone.
  for (int i = 0; i < 30; ++i) subject += "word" + std::to_string(i) + "  ";
  // Has no blank to fold at, and so may make its line longer than the others.
  subject += std::string(90, 'z');
  message.subject = subject;
  const std::string text = ComposeMail(message, kStamp);
  EXPECT_EQ(Header(text, "Subject"), subject);
  int lines = 0;
  for (const std::string& line : SplitCrLf(HeaderBlock(text))) {
    if (line.rfind("Subject: ", 0) == 0 || line[0] == ' ') {
      ++lines;
      // Only the long last word may pass the limit.
      if (line.find('z') == std::string::npos) {
        EXPECT_LE(line.size(), 78u) << line;
      }
      // A line of nothing but blanks must not come out of a fold between two blanks.
      EXPECT_NE(line.find_first_not_of(' '), std::string::npos);
    }
  }
  EXPECT_GT(lines, 3);
}

// The text of a header value made of Q encoded words (the blanks between them dropped, as a
// reader does).
std::string DecodedWords(const std::string& value) {
  std::string text;
  std::size_t at = 0;
  while ((at = value.find("=?", at)) != std::string::npos) {
    // Reads the character set as whatever stands before "?Q?", unlike DecodeQWords, which knows
    // one set. The end is looked for after those three characters, so an escape at the start is
    // not taken for it.
    const std::size_t q = value.find("?Q?", at);
    const std::size_t end = value.find("?=", q + 3);
    for (std::size_t i = q + 3; i < end; ++i) {
      if (value[i] == '_') {
        text += ' ';
      } else if (value[i] == '=') {
        text += static_cast<char>(std::stoi(value.substr(i + 1, 2), nullptr, 16));
        i += 2;
      } else {
        text += value[i];
      }
    }
    at = end + 2;
  }
  return text;
}

// No line of a mail may pass 998 bytes: a name or subject with a word that long goes as
// encoded words, a long list of addresses is folded after its commas.
TEST(MailMessage, NoHeaderLinePassesTheLimitOfAMail) {
  // Longer than 998 bytes and without a blank, so folding cannot help.
  const std::string longWord(1200, 'n');
  // 80 addresses with their commas come to 1430 + 158 = 1588 bytes, too many for one line.
  std::string recipients;
  for (int i = 0; i < 80; ++i)
    recipients += (i ? ", " : "") + ("site" + std::to_string(i) + "@example.com");
  for (const bool asComment : {false, true}) {
    SCOPED_TRACE(asComment);
    MailMessage message = BasicMessage();
    message.senderName = longWord;
    message.nameAsComment = asComment;
    message.subject = "Release " + longWord;
    message.recipient = recipients;
    const std::string text = ComposeMail(message, kStamp);
    for (const std::string& line : SplitCrLf(HeaderBlock(text)))
      EXPECT_LE(line.size(), 998u) << line;
    EXPECT_EQ(DecodedWords(Header(text, "Subject")), "Release " + longWord);
    // The address outside the encoded words is passed over, so both forms of the sender give the
    // name alone.
    EXPECT_EQ(DecodedWords(Header(text, "From")), longWord);
    EXPECT_EQ(Header(text, "To"), recipients);
  }
}

TEST(MailMessage, LineBreaksInHeaderValuesBecomeBlanks) {
  MailMessage message = BasicMessage();
  // Here CR and LF are replaced one by one, so the pair leaves two blanks, while the lone LF in
  // the reply address leaves one.
  message.subject = "Hi\r\nBcc: victim@example.net";
  message.senderName = "Jane\nBcc: a@example.net";
  message.recipient = "submit@site.example\r\nBcc: b@example.net";
  message.recipientName = "Ed\rBcc: c@example.net";
  message.replyTo = "r@example.com\nX-Injected: 1";
  message.extraHeaders = {{"X-Mailer", "Tavrisk\r\nBcc: d@example.net"}};
  // The stamp's values go into headers as well and have to be treated like those of the message.
  const MailStamp stamp{"Mon\r\nBcc: e@example.net", "<1@x>\nBcc: f@example.net"};
  const std::string text = ComposeMail(message, stamp);
  for (const std::string& line : SplitCrLf(HeaderBlock(text))) {
    EXPECT_NE(line.rfind("Bcc", 0), 0u) << line;
    EXPECT_NE(line.rfind("X-Injected", 0), 0u) << line;
  }
  EXPECT_EQ(Header(text, "Subject"), "Hi  Bcc: victim@example.net");
  EXPECT_EQ(Header(text, "Reply-To"), "r@example.com X-Injected: 1");
  // Every LF is part of a CR LF and every CR of one.
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r') {
      // At the last byte this reads the string's terminating zero, so a CR at the very end fails
      // the check.
      EXPECT_EQ(text[i + 1], '\n') << i;
    }
    if (text[i] == '\n') {
      EXPECT_EQ(text[i - 1], '\r') << i;
    }
  }
}

TEST(MailMessage, LineBreaksInsideABodyLineStartNewLines) {
  MailMessage message = BasicMessage();
  // In a body CR, LF and the pair each end a line. The single dot comes out as it is: ComposeMail
  // doubles no dots.
  message.body = {"one\ntwo", "three\rfour", "five\r\nsix", "."};
  EXPECT_EQ(BodyOf(ComposeMail(message, kStamp)),
            "one\r\ntwo\r\nthree\r\nfour\r\nfive\r\nsix\r\n.\r\n");
}

TEST(MailMessage, LongLinesGoOutQuotedPrintableWithinTheLineLimit) {
  MailMessage message = BasicMessage();
  // One line beyond 998 bytes puts the whole body into quoted-printable, the short lines too. Its
  // own equals sign and final blank have to be escaped on top of the soft breaks.
  const std::string longLine = std::string(2000, 'a') + " = end ";
  const std::string exactLimit(998, 'b');
  message.body = {longLine, "short", exactLimit, "trailing blank "};
  const std::string text = ComposeMail(message, kStamp);
  EXPECT_EQ(Header(text, "Content-Transfer-Encoding"), "quoted-printable");
  const std::string content = BodyOf(text);
  for (const std::string& line : SplitCrLf(content)) EXPECT_LE(line.size(), 76u);
  EXPECT_EQ(DecodeQuotedPrintable(content),
            longLine + "\r\nshort\r\n" + exactLimit + "\r\ntrailing blank \r\n");
  // The blank at the line's end is escaped.
  EXPECT_NE(content.find("trailing blank=20\r\n"), std::string::npos);

  // A line of 998 bytes still goes as it stands.
  message.body = {exactLimit};
  EXPECT_EQ(Header(ComposeMail(message, kStamp), "Content-Transfer-Encoding"), "7bit");
}

TEST(MailMessage, MimeAttachmentsFollowTheTextAsBase64Parts) {
  TempDir dir;
  // 1000 bytes are 17 lines of 57 and a rest of 31, so the last base64 line is shorter than 76.
  // The empty file next to it gives a part with headers and no data.
  const std::string archive = AllBytes(1000);
  WriteBytes(dir.path() / "app.zip", archive);
  WriteBytes(dir.path() / "empty.txt", "");
  MailMessage message = BasicMessage();
  message.attachments = {dir.path() / "app.zip", dir.path() / "empty.txt"};
  const std::string text = ComposeMail(message, kStamp);

  const std::string contentType = Header(text, "Content-Type");
  const std::string prefix = "multipart/mixed; boundary=\"";
  ASSERT_EQ(contentType.rfind(prefix, 0), 0u) << contentType;
  // The 1 taken off is the closing quote.
  const std::string boundary =
      contentType.substr(prefix.size(), contentType.size() - prefix.size() - 1);
  EXPECT_LE(boundary.size(), 70u);
  EXPECT_EQ(Header(text, "MIME-Version"), "1.0");

  // The parts between the delimiters, the CR LF before each delimiter belonging to it.
  std::vector<std::string> parts;
  // As the CR LF counts as part of the delimiter, the text part below ends with the one CR LF of
  // its last line, and an empty file gives no bytes.
  const std::string delimiter = "\r\n--" + boundary;
  std::size_t at = text.find(delimiter);
  ASSERT_NE(at, std::string::npos);
  while (true) {
    const std::size_t start = at + delimiter.size();
    // Two dashes after the boundary mark the closing delimiter, and nothing may follow it.
    if (text.compare(start, 4, "--\r\n") == 0) {
      EXPECT_EQ(start + 4, text.size());
      break;
    }
    ASSERT_EQ(text.compare(start, 2, "\r\n"), 0);
    const std::size_t next = text.find(delimiter, start);
    ASSERT_NE(next, std::string::npos);
    parts.push_back(text.substr(start + 2, next - start - 2));
    // A delimiter ends one part and starts the next, so the search goes on from it and not from
    // behind it.
    at = next;
  }
  ASSERT_EQ(parts.size(), 3u);
  EXPECT_EQ(parts[0],
            "Content-Type: text/plain; charset=US-ASCII\r\n"
            "Content-Transfer-Encoding: 7bit\r\n"
            "\r\n"
            "Hello,\r\n\r\nLine three.\r\n");
  const struct {
    const char* name;
    // The "" below makes a temporary string; brace initialisation of the array keeps it alive as
    // long as files itself.
    const std::string& bytes;
  } files[] = {{"app.zip", archive}, {"empty.txt", ""}};
  for (std::size_t i = 0; i < 2; ++i) {
    SCOPED_TRACE(files[i].name);
    const std::string& part = parts[i + 1];
    const std::string name = files[i].name;
    EXPECT_EQ(Header(part, "Content-Type"), "application/octet-stream; name=\"" + name + "\"");
    EXPECT_EQ(Header(part, "Content-Transfer-Encoding"), "base64");
    EXPECT_EQ(Header(part, "Content-Disposition"), "attachment; filename=\"" + name + "\"");
    const std::vector<std::string> lines = SplitCrLf(BodyOf(part));
    for (std::size_t j = 0; j < lines.size(); ++j) {
      if (j + 1 < lines.size()) {
        EXPECT_EQ(lines[j].size(), 76u);
      }
      EXPECT_LE(lines[j].size(), 76u);
    }
    EXPECT_EQ(DecodeBase64(BodyOf(part)), files[i].bytes);
  }

  // The same message gives the same text; other content another boundary.
  EXPECT_EQ(ComposeMail(message, kStamp), text);
  // With kStamp the boundary comes from the content, so a single byte more has to change it.
  WriteBytes(dir.path() / "empty.txt", "x");
  EXPECT_EQ(ComposeMail(message, kStamp).find(boundary), std::string::npos);
}

TEST(MailMessage, FileNamesBeyondAsciiGoInACharacterSetThatCarriesThem) {
  TempDir dir;
  // On disk the e acute is C3 A9; in the header it is %E9, so the name is converted to the code
  // page before it is escaped. Blank and quotes become %20 and %22.
  WriteBytes(dir.path() / "caf\xC3\xA9 \"1\".zip", "x");
  MailMessage message = BasicMessage();
  message.attachments = {dir.path() / "caf\xC3\xA9 \"1\".zip"};
  message.charSet = MailCharSet::Iso88591;
  std::string text = ComposeMail(message, kStamp);
  EXPECT_NE(text.find("Content-Type: application/octet-stream; "
                      "name*=ISO-8859-1''caf%E9%20%221%22.zip\r\n"),
            std::string::npos);
  EXPECT_NE(text.find("Content-Disposition: attachment; "
                      "filename*=ISO-8859-1''caf%E9%20%221%22.zip\r\n"),
            std::string::npos);
  message.charSet = MailCharSet::UsAscii;
  text = ComposeMail(message, kStamp);
  EXPECT_NE(text.find("filename*=ISO-8859-1''caf%E9%20%221%22.zip\r\n"), std::string::npos) << text;
  // The euro sign (cp1252 0x80) is no Latin-1 character.
  WriteBytes(dir.path() / "5 \xE2\x82\xAC.zip", "x");
  message.attachments = {dir.path() / "5 \xE2\x82\xAC.zip"};
  text = ComposeMail(message, kStamp);
  EXPECT_NE(text.find("filename*=windows-1252''5%20%80.zip\r\n"), std::string::npos) << text;
}

TEST(MailMessage, UuencodedAttachmentsFollowTheBodyInOneTextMessage) {
  TempDir dir;
  WriteBytes(dir.path() / "cat.txt", "Cat");
  // The 50 zero bytes at the end would be blanks in plain uuencoding, which mail programs may
  // strip from a line's end; the check for blanks below needs them here.
  const std::string data = AllBytes(100) + std::string(50, '\0');
  WriteBytes(dir.path() / "data.bin", data);
  MailMessage message = BasicMessage();
  message.encoding = MailEncoding::UUCode;
  message.attachments = {dir.path() / "cat.txt", dir.path() / "data.bin"};
  const std::string text = ComposeMail(message, kStamp);
  EXPECT_EQ(Header(text, "Content-Type"), "text/plain; charset=US-ASCII");
  EXPECT_EQ(Header(text, "Content-Transfer-Encoding"), "7bit");
  const std::string body = BodyOf(text);
  // "Cat" is the well-known "#0V%T".
  const std::string first =
      "Hello,\r\n\r\nLine three.\r\n"
      "\r\n"
      "begin 644 cat.txt\r\n"
      "#0V%T\r\n"
      "`\r\n"
      "end\r\n"
      "\r\n"
      "begin 644 data.bin\r\n";
  ASSERT_EQ(body.substr(0, first.size()), first);
  std::vector<std::string> lines = SplitCrLf(body.substr(first.size()));
  // Keeps the two indexes below from wrapping round when there are too few lines.
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines[lines.size() - 1], "end");
  EXPECT_EQ(lines[lines.size() - 2], "`");
  lines.resize(lines.size() - 2);
  ASSERT_EQ(lines.size(), 4u);  // 45 + 45 + 45 + 15 bytes
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(lines[i][0], 'M');  // 32 + 45
    // One count character and 45 / 3 * 4 = 60 for the data.
    EXPECT_EQ(lines[i].size(), 61u);
  }
  EXPECT_EQ(lines[3][0], '/');  // 32 + 15
  for (const std::string& line : lines) EXPECT_EQ(line.find(' '), std::string::npos) << line;
  EXPECT_EQ(DecodeUu(lines), data);
}

TEST(MailMessage, UnreadableAttachmentThrowsNamingTheFile) {
  TempDir dir;
  fs::create_directories(dir.path() / "folder");
  // On Linux a folder can be opened though not read as a file, so checking the opening alone would
  // not catch the second path.
  for (const fs::path& path : {dir.path() / "missing.zip", dir.path() / "folder"}) {
    MailMessage message = BasicMessage();
    message.attachments = {path};
    try {
      static_cast<void>(ComposeMail(message, kStamp));
      // Records the failure without leaving the function, so the second path is still tried.
      ADD_FAILURE() << "no error for " << path;
    } catch (const FileReadError& error) {
      EXPECT_EQ(error.path(), path);
      EXPECT_NE(std::string(error.what()).find(path.string()), std::string::npos) << error.what();
    }
  }
}

TEST(MailEncoding, QuotedPrintableKeepsEscapesWholeAcrossSoftBreaks) {
  // 74 plain characters, then bytes that must be escaped across the break.
  const std::string line = std::string(74, 'x') + "\xE9\xE9\xE9";
  // "=E9" after 74 characters would make 77, over the limit of 76. The escape moves to the next
  // line as a whole, and the first ends early, with 75 characters including the soft break.
  const std::vector<std::string> lines = QuotedPrintableLines(line);
  EXPECT_EQ(lines, (std::vector<std::string>{std::string(74, 'x') + "=", "=E9=E9=E9"}));
  // An empty line gives one empty line and not an empty list, so blank lines of a body are kept.
  EXPECT_EQ(QuotedPrintableLines(""), std::vector<std::string>{""});
  EXPECT_EQ(QuotedPrintableLines(std::string(76, 'y')),
            std::vector<std::string>{std::string(76, 'y')});
}

TEST(MailEncoding, Base64IsThatOfRfc4648InLinesOf76Characters) {
  // The test vectors of RFC 4648, section 10.
  const std::pair<std::string, std::string> vectors[] = {
      {"", ""},
      {"f", "Zg==\r\n"},
      {"fo", "Zm8=\r\n"},
      {"foo", "Zm9v\r\n"},
      {"foob", "Zm9vYg==\r\n"},
      {"fooba", "Zm9vYmE=\r\n"},
      {"foobar", "Zm9vYmFy\r\n"},
  };
  for (const auto& [bytes, expected] : vectors) {
    // Shows that the encoder adds to the string and leaves what it holds.
    std::string out = "before";
    AppendBase64Lines(out, bytes);
    EXPECT_EQ(out, "before" + expected) << bytes;
  }
  // Around the line's 57 bytes: full lines of 76 characters, a shorter last one.
  for (const std::size_t size : {1u, 2u, 56u, 57u, 58u, 113u, 114u, 115u, 1000u}) {
    SCOPED_TRACE(size);
    const std::string bytes = AllBytes(size);
    std::string out;
    AppendBase64Lines(out, bytes);
    // Base64LinesSize counts the line ends too: 58 bytes give 76 + 2 for the full line and 4 + 2
    // for the last byte, 84 in all.
    EXPECT_EQ(out.size(), Base64LinesSize(size));
    ASSERT_EQ(out.substr(out.size() - 2), "\r\n");
    const std::vector<std::string> lines = SplitCrLf(out);
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) EXPECT_EQ(lines[i].size(), 76u);
    // Rounds the rest up to groups of three: for 58 bytes (1 + 2) / 3 * 4 = 4. A multiple of 57
    // has no rest, and its last line is a full one of 76.
    EXPECT_EQ(lines.back().size(), (size % 57 == 0 ? 57 : size % 57 + 2) / 3 * 4);
    EXPECT_EQ(DecodeBase64(out), bytes);
  }
}

// The boundary given in the stamp's multipart/mixed header.
std::string BoundaryOf(const std::string& text) {
  const std::string contentType = Header(text, "Content-Type");
  const std::string prefix = "multipart/mixed; boundary=\"";
  // Empty for a mail that is not multipart, so the comparisons that follow fail.
  if (contentType.rfind(prefix, 0) != 0) return {};
  return contentType.substr(prefix.size(), contentType.size() - prefix.size() - 1);
}

TEST(MailMessage, TheBoundaryIsTheStampsRandomOneUnlessATextHoldsIt) {
  TempDir dir;
  WriteBytes(dir.path() / "app.zip", AllBytes(300));
  WriteBytes(dir.path() / "=_Tavrisk_feed.zip", "x");
  MailMessage message = BasicMessage();
  message.attachments = {dir.path() / "app.zip"};
  // The third value ends up behind "=_Tavrisk_". Quoted-printable and base64 data cannot contain
  // "=_", so only text that goes out unencoded can clash with it.
  const MailStamp stamp("Mon, 14 Dec 2026 09:12:01 +0000", "<1.2@host.example>", "feed");
  EXPECT_EQ(BoundaryOf(ComposeMail(message, stamp)), "=_Tavrisk_feed");

  // A text that goes as it stands and holds it: another boundary, found in no part.
  const struct {
    const char* what;
    // Left as it is, this line would read as the closing delimiter and end the mail early.
    std::vector<std::string> body;
    fs::path attachment;
  } cases[] = {
      {"a body line", {"Hello,", "--=_Tavrisk_feed--"}, dir.path() / "app.zip"},
      {"a file name", {"Hello,"}, dir.path() / "=_Tavrisk_feed.zip"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    message.body = c.body;
    message.attachments = {c.attachment};
    const std::string text = ComposeMail(message, stamp);
    const std::string boundary = BoundaryOf(text);
    // An ASSERT, because an empty boundary would be found at each position of the count below.
    ASSERT_EQ(boundary.rfind("=_Tavrisk_", 0), 0u) << boundary;
    EXPECT_NE(boundary, "=_Tavrisk_feed");
    // The header names it once, and it stands only in the delimiters: the text part, the
    // attachment part and the closing one.
    std::size_t count = 0;
    for (std::size_t at = text.find(boundary); at != std::string::npos;
         at = text.find(boundary, at + 1))
      ++count;
    EXPECT_EQ(count, 4u);
  }

  // Every mail sent gets a boundary of its own.
  const MailStamp first = StampForNow();
  const MailStamp second = StampForNow();
  EXPECT_EQ(first.boundary.size(), 32u);
  EXPECT_EQ(first.boundary.find_first_not_of("0123456789abcdef"), std::string::npos);
  // Both stamps may fall in the same second, so the difference cannot be left to the date.
  EXPECT_NE(first.boundary, second.boundary);
}

}  // namespace
}  // namespace tavrisk
