#pragma once
// The sftp:// addresses the SFTP client hands libcurl.

#include <optional>
#include <string>
#include <string_view>

namespace tavrisk {

// True for a server typed "sftp://...": the FTP step uploads to it over SFTP.
[[nodiscard]] bool IsSftpServer(std::string_view server);

// "sftp://host:port" for "sftp://host" or "sftp://host:port" (port 22 by default), "/" after
// it allowed; nothing when unusable (a path after the host included).
[[nodiscard]] std::optional<std::string> SftpRootUrl(std::string_view server);

// The file's address: a name starting with "/" from the server's root, any other from the
// user's home folder (as an FTP server's names start in the log-on folder); every byte but
// letters, digits, "-._~" and "/" percent-encoded, so libcurl sends the name byte for byte.
[[nodiscard]] std::string SftpFileUrl(const std::string& rootUrl, std::string_view remoteName);

}  // namespace tavrisk
