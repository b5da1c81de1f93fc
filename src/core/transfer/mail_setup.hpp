#pragma once
// The mail session's own settings, kept in "tavrisk.ini", section "Setup": the server,
// sender and protocol log a session starts with, and the character set and attachment
// encoding of its messages.

#include <filesystem>
#include <string>

#include "common/settings.hpp"
#include "transfer/mail_client.hpp"
#include "transfer/mail_message.hpp"

namespace tavrisk {

struct MailSetup {
  std::string server;                          // "Server"
  std::string address;                         // "EMail Address"
  std::string name;                            // "Name"
  std::string logFile;                         // "Log File"
  MailCharSet charSet = MailCharSet::UsAscii;  // "CharSet": 0 US-ASCII, 1 ISO-8859-1
  MailEncoding encoding = MailEncoding::Mime;  // "Encoding": 0 MIME, 1 UUCode
  // From the program's settings, never from "tavrisk.ini".
  MailSecurity security = {};
  // The longest one mail may take, in seconds (the settings' TransferTimeLimit).
  int deadlineSeconds = kDefaultTransferDeadlineSeconds;
  // The longest one wait of a mail may take, in seconds (the settings' HTTPTimeOut); 0: the
  // mail client's own.
  int replyTimeoutSeconds = 0;
};

// STARTTLS, log-on and CA file as the program's settings give them.
[[nodiscard]] MailSecurity MailSecurityOf(const Settings& settings);

// A missing file or key gives the default; a number out of range gives the first choice.
[[nodiscard]] MailSetup ReadMailSetup(const std::filesystem::path& file);
// All six keys (never the security). Throws FileWriteError.
void WriteMailSetup(const std::filesystem::path& file, const MailSetup& setup);

}  // namespace tavrisk
