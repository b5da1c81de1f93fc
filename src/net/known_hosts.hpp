#pragma once
// Keeping a trusted SFTP server's host key in known_hosts, as OpenSSH writes it: one line
// appended, so that keys other sites' jobs keep at the same time are never written over.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace tavrisk {

// The key's type as its wire form names it ("ssh-ed25519", "ecdsa-sha2-nistp256", ...);
// nothing when the blob does not start with a name.
[[nodiscard]] std::optional<std::string> KeyBlobType(std::string_view keyBlob);

// "host" for port 22, else "[host]:port" (an address in brackets keeps them once).
[[nodiscard]] std::string KnownHostsPattern(std::string_view host, int port);

// "PATTERN TYPE BASE64\n".
[[nodiscard]] std::string KnownHostsLine(std::string_view host, int port, std::string_view keyBlob);

// Appends the line, making the file (readable by its owner only) and its folder; false when
// it could not be written.
[[nodiscard]] bool AppendKnownHost(const std::filesystem::path& file, const std::string& line);

}  // namespace tavrisk
