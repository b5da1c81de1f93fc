#pragma once
// Who decides on an SFTP server's host key that the data home's known_hosts does not hold yet:
// the desktop asks the user, the command line takes the sites named with --accept-host-key.
// A key that differs from the one known is never offered: that site always fails.

#include <string>

namespace tavrisk {

struct HostKeyOffer {
  std::string site;         // the site whose upload meets the server
  std::string host;         // "host:port" as connected
  std::string keyType;      // "ssh-ed25519", "ssh-rsa", ...
  std::string fingerprint;  // "SHA256:" and the unpadded base64 of the key's SHA-256
};

class HostKeyTrust {
 public:
  virtual ~HostKeyTrust() = default;
  // True: the key is trusted and written to known_hosts. Called on the thread of the job that
  // logs on, while the log-on waits.
  [[nodiscard]] virtual bool TrustNewKey(const HostKeyOffer& offer) = 0;
};

}  // namespace tavrisk
