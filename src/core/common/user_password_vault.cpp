/*
 * Sends each password either to the desktop keyring or to the sealed vault, a choice made once in
 * the constructor and kept for the object's life.
 */
#include "common/user_password_vault.hpp"

namespace tavrisk {

UserPasswordVault::UserPasswordVault(std::filesystem::path keyFile,
                                     const std::filesystem::path& home)
    : sealed_(std::move(keyFile)) {
  // sealed_ is declared before keyring_, so it already exists when the keyring vault is given it.
  if (SecretServiceVault::Available()) keyring_.emplace(home, sealed_);
}

std::string UserPasswordVault::ProtectFor(const std::string& key, const std::string& password) {
  return keyring_ ? keyring_->ProtectFor(key, password) : sealed_.Protect(password);
}

std::string UserPasswordVault::RevealFor(const std::string& key, const std::string& stored) {
  return keyring_ ? keyring_->RevealFor(key, stored) : sealed_.Reveal(stored);
}

// Without a key, the sealed vault is used even while keyring_ is set.
std::string UserPasswordVault::Protect(const std::string& password) {
  return sealed_.Protect(password);
}

std::string UserPasswordVault::Reveal(const std::string& stored) {
  return sealed_.Reveal(stored);
}

}  // namespace tavrisk
