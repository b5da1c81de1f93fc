#pragma once
// Keeps the proxy and mail passwords out of "settings.dat" in the clear: Protect gives the
// text stored under PROXYPASSWORD or SMTPPassword, Reveal turns a stored text back into the
// password.

#include <string>

namespace tavrisk {

class PasswordVault {
 public:
  virtual ~PasswordVault() = default;
  // May throw when the password cannot be protected; it is then never stored in the clear.
  [[nodiscard]] virtual std::string Protect(const std::string& password) = 0;
  // A stored clear value (from older files) is returned as it is; a protected value that
  // cannot be opened gives an empty password.
  [[nodiscard]] virtual std::string Reveal(const std::string& stored) = 0;
  // The same for the password stored under key ("PROXYPASSWORD", "SMTPPassword"): a vault
  // that keeps the password elsewhere (the desktop's keyring) stores it under that name.
  [[nodiscard]] virtual std::string ProtectFor(const std::string& key,
                                               const std::string& password) {
    (void)key;
    return Protect(password);
  }
  [[nodiscard]] virtual std::string RevealFor(const std::string& key, const std::string& stored) {
    (void)key;
    return Reveal(stored);
  }
  // What the user should be told once about a stored password that could not be opened;
  // empty when there is nothing (more) to tell.
  [[nodiscard]] virtual std::string TakeNotice() { return {}; }
};

}  // namespace tavrisk
