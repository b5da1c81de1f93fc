#pragma once
// The proxy and mail passwords sealed with a per-user key (libsodium secretbox), so
// "settings.dat" never holds them in the clear. The key lives in a file that only its owner
// may read; a key file that the group or others could read is never used.

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

#include "common/password_vault.hpp"

namespace tavrisk {

// The key cannot be used safely (readable by others, damaged, cannot be created). what()
// says which file and what to do, in the data files' code page.
class PasswordVaultError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// <per-user store>/Tavrisk.key, the store being $XDG_CONFIG_HOME/Halvenor/ or
// ~/.config/Halvenor/.
[[nodiscard]] std::filesystem::path DefaultKeyFile();

// Marks a stored value as sealed; anything else under PROXYPASSWORD is an older clear value.
inline constexpr std::string_view kProtectedPrefix = "{secretbox}";

class SodiumPasswordVault final : public PasswordVault {
 public:
  // Throws PasswordVaultError when libsodium cannot start.
  explicit SodiumPasswordVault(std::filesystem::path keyFile);

  // An empty password stays empty (no key is made for it). Otherwise the prefix and the
  // base64 of nonce and ciphertext; the key is created on first use. Throws
  // PasswordVaultError rather than fall back to the clear text.
  [[nodiscard]] std::string Protect(const std::string& password) override;
  // A clear value comes back as it is; a sealed one that cannot be opened gives "".
  [[nodiscard]] std::string Reveal(const std::string& stored) override;

  // True once, after the first sealed value that could not be opened, so the user is told
  // a single time rather than at every reading of the settings.
  [[nodiscard]] bool TakeUnreadableNotice();
  [[nodiscard]] std::string TakeNotice() override;
  // Why the last sealed value could not be opened; empty if none failed.
  [[nodiscard]] const std::string& UnreadableReason() const { return unreadableReason_; }

  [[nodiscard]] const std::filesystem::path& keyFile() const { return keyFile_; }
  [[nodiscard]] static bool IsProtected(std::string_view stored);

 private:
  std::string Unreadable(std::string reason);

  std::filesystem::path keyFile_;
  std::string unreadableReason_;
  bool noticePending_ = false;
  bool noticeRaised_ = false;
};

}  // namespace tavrisk
