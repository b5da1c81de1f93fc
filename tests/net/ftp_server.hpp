#pragma once
// Runs tests/support/ftp_server.py for one test: a loopback FTP server on a free port over a
// folder of the test, with one user, that notes connections, log-ins and received files.

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

extern char** environ;

namespace tavrisk::testing {

class FtpServer {
 public:
  // root: the folder served; log: where it notes what happened; options as the script takes.
  FtpServer(const std::filesystem::path& root, const std::string& user, const std::string& password,
            std::filesystem::path log, const std::vector<std::string>& options = {})
      : log_(std::move(log)) {
    const std::string script =
        (std::filesystem::path(TAVRISK_FIXTURES).parent_path() / "support" / "ftp_server.py")
            .string();
    // Debian's interpreter: the first python3 on the path may not see Debian's modules.
    std::vector<std::string> argv = {"/usr/bin/python3", script,       root.string(), user,
                                     password,           log_.string()};
    argv.insert(argv.end(), options.begin(), options.end());
    std::vector<char*> pointers;
    for (std::string& argument : argv) pointers.push_back(argument.data());
    pointers.push_back(nullptr);

    int output[2];
    if (::pipe(output) != 0) throw std::runtime_error("pipe failed");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, output[0]);
    posix_spawn_file_actions_addclose(&actions, output[1]);
    const int spawned =
        posix_spawn(&pid_, argv[0].c_str(), &actions, nullptr, pointers.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(output[1]);
    if (spawned != 0) {
      ::close(output[0]);
      throw std::runtime_error("the FTP server did not start");
    }
    // Its first line is the port.
    std::string line;
    char c = 0;
    pollfd wait{output[0], POLLIN, 0};
    while (line.find('\n') == std::string::npos) {
      if (::poll(&wait, 1, 10000) != 1 || ::read(output[0], &c, 1) != 1) {
        ::close(output[0]);
        Stop();
        throw std::runtime_error("the FTP server gave no port");
      }
      line += c;
    }
    ::close(output[0]);
    port_ = std::atoi(line.c_str());
  }

  ~FtpServer() { Stop(); }
  FtpServer(const FtpServer&) = delete;
  FtpServer& operator=(const FtpServer&) = delete;

  [[nodiscard]] int port() const { return port_; }
  [[nodiscard]] std::string Address() const { return "127.0.0.1:" + std::to_string(port_); }

  // The lines it noted so far: "CONNECT", "LOGIN <user>", "RECEIVED <path>".
  [[nodiscard]] std::vector<std::string> Log() const {
    std::ifstream file(log_);
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) lines.push_back(line);
    return lines;
  }

 private:
  void Stop() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGTERM);
    ::waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }

  std::filesystem::path log_;
  pid_t pid_ = -1;
  int port_ = 0;
};

}  // namespace tavrisk::testing
