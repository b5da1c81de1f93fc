#pragma once
// The ftp:// addresses the FTP client hands libcurl: the server's root, and a remote name
// percent-encoded so that libcurl, which decodes the path, sends the name byte for byte.

#include <optional>
#include <string>
#include <string_view>

namespace tavrisk {

// "ftp://host:port/" for "host" or "host:port" (port 21 by default), also when typed with
// "ftp://" before it or "/" after it; nothing when unusable (a path after the host included).
[[nodiscard]] std::optional<std::string> FtpRootUrl(std::string_view server);

// The root URL followed by the remote name, every byte but letters, digits, "-._~" and "/"
// percent-encoded. A name starting with "/" gives "//...", which libcurl reads as an
// absolute path.
[[nodiscard]] std::string FtpFileUrl(const std::string& rootUrl, std::string_view remoteName);

// False when the text holds a control character (a line break would end the command early
// and let the rest pass as a command of its own).
[[nodiscard]] bool IsSendableFtpText(std::string_view text);

}  // namespace tavrisk
