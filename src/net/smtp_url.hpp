#pragma once
// The smtp:// address the mail client hands libcurl, and the envelope addresses it accepts.

#include <optional>
#include <string>
#include <string_view>

namespace tavrisk {

// "smtp://host:port" for "host" or "host:port" (port 25 by default), without a path, so
// that libcurl greets with the local host's name; nothing when the server is unusable.
[[nodiscard]] std::optional<std::string> SmtpUrl(std::string_view server);

// False for an address that could end its command early or break out of its angle brackets:
// one holding a control character, "<" or ">".
[[nodiscard]] bool IsSendableMailAddress(std::string_view address);

}  // namespace tavrisk
