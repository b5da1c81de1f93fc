#pragma once
// A throw-away certificate authority for one test, made by tests/support/test_ca.py in a
// fresh folder: the authority's certificate for the client to trust, and a certificate and
// key for 127.0.0.1 signed by it for the TLS peers.

#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/temp_dir.hpp"

extern char** environ;

namespace tavrisk::testing {

class TestCa {
 public:
  TestCa() {
    std::vector<std::string> argv = {
        "/usr/bin/python3",
        (std::filesystem::path(TAVRISK_FIXTURES).parent_path() / "support" / "test_ca.py").string(),
        folder_.path().string()};
    std::vector<char*> pointers;
    for (std::string& argument : argv) pointers.push_back(argument.data());
    pointers.push_back(nullptr);
    pid_t pid = 0;
    int status = 0;
    if (posix_spawn(&pid, argv[0].c_str(), nullptr, nullptr, pointers.data(), environ) != 0 ||
        ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      throw std::runtime_error("the test certificate authority could not be made");
    }
  }

  // The authority's certificate (PEM): what a client must trust.
  [[nodiscard]] std::string CaFile() const { return (folder_.path() / "ca.pem").string(); }
  // The server's certificate chain and key (PEM), for 127.0.0.1 and localhost.
  [[nodiscard]] std::string CertFile() const { return (folder_.path() / "server.pem").string(); }
  [[nodiscard]] std::string KeyFile() const { return (folder_.path() / "server.key").string(); }

  // The arguments that make a peer speak TLS with this authority's server certificate.
  [[nodiscard]] std::vector<std::string> PeerArguments() const {
    return {"--tls-cert", CertFile(), "--tls-key", KeyFile()};
  }

 private:
  TempDir folder_;
};

}  // namespace tavrisk::testing
