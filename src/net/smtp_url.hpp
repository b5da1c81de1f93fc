#pragma once
// The smtp:// or smtps:// address the mail client hands libcurl, and the envelope addresses it
// accepts.

#include <optional>
#include <string>
#include <string_view>

namespace tavrisk {

inline constexpr int kSmtpPort = 25;
inline constexpr int kSmtpsPort = 465;

// "smtp://host:port" for "host", "host:port" or "smtp://host[:port]" (port 25 by default);
// "smtps://host:port" for "smtps://host[:port]" (port 465 by default) and for port 465,
// where the server speaks TLS from the first byte. Without a path, so that libcurl greets
// with the local host's name; nothing when the server is unusable.
[[nodiscard]] std::optional<std::string> SmtpUrl(std::string_view server);

// True for an smtps:// address of SmtpUrl: TLS from the first byte.
[[nodiscard]] bool IsImplicitTlsUrl(std::string_view url);

// False for an address that could end its command early or break out of its angle brackets:
// one holding a control character, "<" or ">".
[[nodiscard]] bool IsSendableMailAddress(std::string_view address);

}  // namespace tavrisk
