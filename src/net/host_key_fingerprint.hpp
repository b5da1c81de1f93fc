#pragma once
// How an SSH host key is shown to the user: as OpenSSH shows it.

#include <cstddef>
#include <string>
#include <string_view>

namespace tavrisk {

// "SHA256:" and the unpadded base64 of the SHA-256 of the key's wire form (the blob that a
// known_hosts line holds in base64).
[[nodiscard]] std::string Sha256Fingerprint(std::string_view keyBlob);

// The key's wire form from its base64 text; empty when the text is no base64.
[[nodiscard]] std::string KeyBlobFromBase64(std::string_view base64);

}  // namespace tavrisk
