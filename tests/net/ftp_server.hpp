#pragma once
// Runs tests/support/ftp_server.py for one test: a loopback FTP server on a free port over a
// folder of the test, with one user, that notes connections, log-ins and received files.

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "net/peer_process.hpp"

namespace tavrisk::testing {

class FtpServer {
 public:
  // root: the folder served; log: where it notes what happened; options as the script takes.
  FtpServer(const std::filesystem::path& root, const std::string& user, const std::string& password,
            std::filesystem::path log, const std::vector<std::string>& options = {})
      : log_(std::move(log)),
        peer_("ftp_server.py", Arguments(root, user, password, log_, options), "FTP server") {}

  [[nodiscard]] int port() const { return peer_.port(); }
  [[nodiscard]] std::string Address() const { return peer_.Address(); }

  // The lines it noted so far: "CONNECT", "LOGIN <user>", "RECEIVED <path>".
  [[nodiscard]] std::vector<std::string> Log() const {
    std::ifstream file(log_);
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) lines.push_back(line);
    return lines;
  }

 private:
  static std::vector<std::string> Arguments(const std::filesystem::path& root,
                                            const std::string& user, const std::string& password,
                                            const std::filesystem::path& log,
                                            const std::vector<std::string>& options) {
    std::vector<std::string> arguments = {root.string(), user, password, log.string()};
    arguments.insert(arguments.end(), options.begin(), options.end());
    return arguments;
  }

  std::filesystem::path log_;
  PeerProcess peer_;
};

}  // namespace tavrisk::testing
