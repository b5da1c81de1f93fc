#pragma once
// Runs one of the loopback peers of tests/support (a Python script) for one test: started with
// Debian's interpreter, its first line of output read as the port it listens on, stopped when
// the test is done.

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

extern char** environ;

namespace tavrisk::testing {

class PeerProcess {
 public:
  // script: a file name in tests/support; what: the peer's name in error messages.
  PeerProcess(const std::string& script, const std::vector<std::string>& arguments,
              const std::string& what) {
    // Debian's interpreter: the first python3 on the path may not see Debian's modules.
    std::vector<std::string> argv = {
        "/usr/bin/python3",
        (std::filesystem::path(TAVRISK_FIXTURES).parent_path() / "support" / script).string()};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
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
      throw std::runtime_error("the " + what + " did not start");
    }
    // Its first line is the port.
    std::string line;
    char c = 0;
    pollfd wait{output[0], POLLIN, 0};
    while (line.find('\n') == std::string::npos) {
      if (::poll(&wait, 1, 10000) != 1 || ::read(output[0], &c, 1) != 1) {
        ::close(output[0]);
        Stop();
        throw std::runtime_error("the " + what + " gave no port");
      }
      line += c;
    }
    ::close(output[0]);
    port_ = std::atoi(line.c_str());
  }

  ~PeerProcess() { Stop(); }
  PeerProcess(const PeerProcess&) = delete;
  PeerProcess& operator=(const PeerProcess&) = delete;

  [[nodiscard]] int port() const { return port_; }
  [[nodiscard]] std::string Address() const { return "127.0.0.1:" + std::to_string(port_); }

 private:
  void Stop() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGTERM);
    ::waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }

  pid_t pid_ = -1;
  int port_ = 0;
};

}  // namespace tavrisk::testing
