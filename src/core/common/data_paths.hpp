#pragma once
// The program folder and the eight data folders beside it.

#include <filesystem>

#include "common/site_accounts.hpp"

namespace tavrisk {

struct DataPaths {
  std::filesystem::path program;  // the data home: the program's folder or TAVRISK_HOME
  std::filesystem::path data;
  std::filesystem::path companies;
  std::filesystem::path cat;
  std::filesystem::path sites;
  std::filesystem::path updates;
  std::filesystem::path files;
  std::filesystem::path reports;
  std::filesystem::path images;

  [[nodiscard]] static DataPaths ForHome(const std::filesystem::path& home);
  [[nodiscard]] std::filesystem::path SettingsFile() const { return program / "settings.dat"; }
  // The mail session's settings: the program's name with ".ini".
  [[nodiscard]] std::filesystem::path MailSetupFile() const { return program / "tavrisk.ini"; }
  // The SFTP servers' host keys the user trusts, in OpenSSH's known_hosts format.
  [[nodiscard]] std::filesystem::path KnownHostsFile() const { return program / "known_hosts"; }
  // The publisher's own accounts at the sites (user names, sealed passwords), apart from the
  // site engines, which are the maker's.
  [[nodiscard]] std::filesystem::path AccountsFile() const { return program / kAccountsFileName; }
  // The run history (SQLite), shared by the desktop and the command line.
  [[nodiscard]] std::filesystem::path HistoryFile() const { return program / "history.sqlite"; }
};

}  // namespace tavrisk
