#pragma once
// A mail message as the program sends it, and its text on the wire: the program's own header
// lines first, then From, To, Reply-To, Subject, Date, Message-ID and the MIME headers; the
// body in a character set that carries all of it; attachments as base64 MIME parts or
// uuencoded after the body. The message is 7-bit throughout, so any server takes it.

#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace tavrisk {

// "US-ASCII", "ISO-8859-1", "windows-1252". The message's own set is the least its texts go out
// in: a text holding bytes that set lacks goes out, declared, in the first of these that
// carries them all, so nothing typed is lost.
enum class MailCharSet { UsAscii, Iso88591, Windows1252 };
enum class MailEncoding { Mime, UUCode };  // attachments: base64 MIME parts, or uuencoded

struct MailMessage {
  std::string senderAddress;
  std::string senderName;
  // "From: address(name)", as Simtel's upload request is addressed; otherwise
  // "From: name <address>".
  bool nameAsComment = false;
  std::string replyTo;  // empty: no Reply-To
  std::string recipient;
  std::string recipientName;      // empty: "To: recipient"
  std::string subject;            // cp1252; non-ASCII text goes out as RFC 2047 encoded words
  std::vector<std::string> body;  // cp1252 lines
  // Header lines before all others, in this order (name, value).
  std::vector<std::pair<std::string, std::string>> extraHeaders;
  // Each sent under its own file name, in this order.
  std::vector<std::filesystem::path> attachments;
  MailCharSet charSet = MailCharSet::UsAscii;
  MailEncoding encoding = MailEncoding::Mime;
};

// What changes from one sending of the same message to the next. An empty value leaves its
// header out.
struct MailStamp {
  MailStamp() = default;
  MailStamp(std::string date, std::string messageId, std::string boundary = {})
      : date(std::move(date)), messageId(std::move(messageId)), boundary(std::move(boundary)) {}

  std::string date;       // the Date header's value (RFC 5322 form)
  std::string messageId;  // "<...@...>"
  // The random part of the MIME boundary (letters and digits). Empty: one is made from the
  // stamp and the message's texts.
  std::string boundary;
};

// The message's text, lines ended by CR LF. The same message and stamp always give the same
// text. Throws FileReadError when an attachment cannot be read.
[[nodiscard]] std::string ComposeMail(const MailMessage& message, const MailStamp& stamp);

}  // namespace tavrisk
