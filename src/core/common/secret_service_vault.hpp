#pragma once
// The desktop's keyring (a Secret Service: GNOME Keyring, KWallet, KeePassXC) keeps the
// passwords of the settings: settings.dat holds only "{keyring}" under their keys, the
// password itself is an item of the keyring named for the data home and the key. A value
// sealed by the fallback vault (an older file, or one saved where no keyring was running) is
// opened by it and moved into the keyring when it is read; the next save of the settings
// writes the mark.

#include <filesystem>
#include <string>
#include <string_view>

#include "common/password_vault.hpp"

namespace tavrisk {

// What settings.dat holds for a password the keyring keeps.
inline constexpr std::string_view kKeyringMark = "{keyring}";

class SecretServiceVault final : public PasswordVault {
 public:
  // True when a Secret Service answers on the session bus (none for a command line without
  // a desktop session).
  [[nodiscard]] static bool Available();
  // home names the data home the passwords belong to; fallback seals what cannot go into the
  // keyring and opens what an older file sealed.
  SecretServiceVault(std::filesystem::path home, PasswordVault& fallback);

  [[nodiscard]] std::string ProtectFor(const std::string& key,
                                       const std::string& password) override;
  [[nodiscard]] std::string RevealFor(const std::string& key, const std::string& stored) override;
  [[nodiscard]] std::string Protect(const std::string& password) override;
  [[nodiscard]] std::string Reveal(const std::string& stored) override;
  [[nodiscard]] std::string TakeNotice() override { return fallback_.TakeNotice(); }

 private:
  const std::string home_;
  PasswordVault& fallback_;
};

}  // namespace tavrisk
