#pragma once
// The user's passwords of the settings: in the desktop's keyring where one answers on the
// session bus, else sealed with the user's own key (the command line without a desktop
// session, a machine without a keyring). A password the keyring keeps cannot be read where
// none answers: it is then unreadable, and the run says how to enter it again.

#include <filesystem>
#include <optional>
#include <string>

#include "common/password_vault.hpp"
#include "common/secret_service_vault.hpp"
#include "common/sodium_password_vault.hpp"

namespace tavrisk {

class UserPasswordVault final : public PasswordVault {
 public:
  // Throws PasswordVaultError when the sealing cannot start. home: the data home the
  // passwords belong to.
  UserPasswordVault(std::filesystem::path keyFile, const std::filesystem::path& home);
  UserPasswordVault(const UserPasswordVault&) = delete;
  UserPasswordVault& operator=(const UserPasswordVault&) = delete;

  [[nodiscard]] bool InKeyring() const { return keyring_.has_value(); }

  [[nodiscard]] std::string ProtectFor(const std::string& key,
                                       const std::string& password) override;
  [[nodiscard]] std::string RevealFor(const std::string& key, const std::string& stored) override;
  [[nodiscard]] std::string Protect(const std::string& password) override;
  [[nodiscard]] std::string Reveal(const std::string& stored) override;
  [[nodiscard]] std::string TakeNotice() override { return sealed_.TakeNotice(); }

 private:
  SodiumPasswordVault sealed_;
  std::optional<SecretServiceVault> keyring_;
};

}  // namespace tavrisk
