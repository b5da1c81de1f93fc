// Stores a password in a data home's "settings.dat" the way the desktop's settings dialog
// does: sealed with the per-user key of this account ($XDG_CONFIG_HOME/Halvenor), made on
// first use. For the command-line tests, which have no dialog to type it into.
//
// Usage: store_password SETTINGS_FILE PROXYPASSWORD|SMTPPassword   (the password on stdin)

#include <iostream>
#include <string>

#include "common/settings.hpp"
#include "common/sodium_password_vault.hpp"

int main(int argc, char** argv) {
  using namespace tavrisk;
  if (argc != 3) {
    std::cerr << "usage: store_password SETTINGS_FILE PROXYPASSWORD|SMTPPassword\n";
    return 2;
  }
  const std::string key = argv[2];
  std::string password;
  std::getline(std::cin, password);
  try {
    SodiumPasswordVault vault(DefaultKeyFile());
    const SettingsFile file(argv[1], &vault);
    Settings settings = file.LoadSettings();
    if (key == "PROXYPASSWORD") {
      settings.PROXYPASSWORD = password;
    } else if (key == "SMTPPassword") {
      settings.SMTPPassword = password;
    } else {
      std::cerr << "store_password: unknown key " << key << "\n";
      return 2;
    }
    file.SaveDialogKeys(settings);
  } catch (const std::exception& error) {
    std::cerr << "store_password: " << error.what() << "\n";
    return 1;
  }
  return 0;
}
