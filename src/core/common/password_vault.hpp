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
  // What the user should be told once about a stored password that could not be opened;
  // empty when there is nothing (more) to tell.
  [[nodiscard]] virtual std::string TakeNotice() { return {}; }
};

}  // namespace tavrisk
