#pragma once
// Runs Debian's OpenSSH server for one test: a configuration of the test's own on a free
// loopback port, the host key given, the SFTP subsystem inside sshd, its log in the test's
// folder. Log-on either by the public keys of an authorized-keys file of the test only (as
// root (CI) the user is root; otherwise the user running the test), or by the password of a
// user known to this server only. Also ssh-keygen, to make the keys and to tell their
// fingerprints as OpenSSH shows them.

#include <arpa/inet.h>
#include <crypt.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <pwd.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <variant>
#include <vector>

#include "net/loopback.hpp"

extern char** environ;

namespace tavrisk::testing {

inline constexpr const char* kSshd = "/usr/sbin/sshd";
inline constexpr const char* kSshKeygen = "/usr/bin/ssh-keygen";
// Debian's libnss-wrapper: the user database read from files named in the environment.
inline constexpr const char* kNssWrapper = "libnss_wrapper.so";
inline constexpr const char* kNssWrapperFolders[] = {
    "/usr/lib/x86_64-linux-gnu", "/usr/lib/aarch64-linux-gnu", "/usr/lib64", "/usr/lib"};

// Runs a program to its end; its standard output, or an exception when it failed.
inline std::string RunToEnd(std::vector<std::string> argv) {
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
  pid_t pid = 0;
  const int spawned =
      posix_spawn(&pid, argv[0].c_str(), &actions, nullptr, pointers.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(output[1]);
  if (spawned != 0) {
    ::close(output[0]);
    throw std::runtime_error(argv[0] + " did not start");
  }
  std::string text;
  char buffer[4096];
  for (ssize_t got; (got = ::read(output[0], buffer, sizeof buffer)) > 0;)
    text.append(buffer, static_cast<std::size_t>(got));
  ::close(output[0]);
  int status = 0;
  ::waitpid(pid, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
    throw std::runtime_error(argv[0] + " failed: " + text);
  return text;
}

// A new ed25519 key pair: file (the private key, locked by passphrase when one is given) and
// file + ".pub".
inline void MakeSshKey(const std::filesystem::path& file, const std::string& passphrase = "") {
  if (!std::filesystem::exists(kSshKeygen))
    throw std::runtime_error(std::string(kSshKeygen) +
                             " is missing: install Debian's openssh-server (scripts/setup does)");
  RunToEnd(
      {kSshKeygen, "-q", "-t", "ed25519", "-N", passphrase, "-C", "test", "-f", file.string()});
}

// "SHA256:..." of a public key file, as ssh-keygen -l shows it.
inline std::string OpenSshFingerprint(const std::filesystem::path& publicKey) {
  const std::string line = RunToEnd({kSshKeygen, "-l", "-E", "sha256", "-f", publicKey.string()});
  const auto start = line.find("SHA256:");
  if (start == std::string::npos) throw std::runtime_error("no fingerprint in " + line);
  return line.substr(start, line.find(' ', start) - start);
}

// The user the server logs on: root as root, else the user running the test.
inline std::string SshUser() {
  if (::geteuid() == 0) return "root";
  const passwd* user = ::getpwuid(::geteuid());
  if (user == nullptr) throw std::runtime_error("the test's user has no name");
  return user->pw_name;
}

// A user of one server only, logging on by password. OpenSSH checks a password against the
// user database, so the server reads a passwd file of the test's own (the machine's lines
// and this user's, with the password's hash) through nss_wrapper: no account of the machine
// is made or changed. The user has the test's own user and group ids, so sshd may switch to
// it whether it runs as root or not, and what it uploads belongs to the test.
struct SshPasswordUser {
  std::string name;
  std::string password;
};

// The password's SHA-512 crypt hash, as a passwd file holds it.
inline std::string PasswordHash(const std::string& password) {
  const auto data = std::make_unique<crypt_data>();
  const char* hash = crypt_r(password.c_str(), "$6$tavrisktest$", data.get());
  if (hash == nullptr || hash[0] != '$') throw std::runtime_error("crypt failed");
  return hash;
}

inline std::string NssWrapperLibrary() {
  for (const char* folder : kNssWrapperFolders) {
    const std::filesystem::path library = std::filesystem::path(folder) / kNssWrapper;
    if (std::filesystem::exists(library)) return library.string();
  }
  throw std::runtime_error(std::string(kNssWrapper) +
                           " is missing: install Debian's libnss-wrapper (scripts/setup does)");
}

inline std::string FileText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

class Sshd {
 public:
  // hostKey: the server's private host key; authorizedKeys: the public keys that may log on.
  // port 0: a free one.
  Sshd(const std::filesystem::path& folder, const std::filesystem::path& hostKey,
       const std::filesystem::path& authorizedKeys, int port = 0)
      : folder_(folder), log_(folder / "sshd.log"), access_(authorizedKeys) {
    Run(hostKey, port);
  }
  // Log-on by the password of user only.
  Sshd(const std::filesystem::path& folder, const std::filesystem::path& hostKey,
       const SshPasswordUser& user, int port = 0)
      : folder_(folder), log_(folder / "sshd.log"), access_(user) {
    WriteUserDatabase(user);
    Run(hostKey, port);
  }
  ~Sshd() { Stop(); }
  Sshd(const Sshd&) = delete;
  Sshd& operator=(const Sshd&) = delete;

  [[nodiscard]] int port() const { return port_; }
  [[nodiscard]] std::string Host() const { return "127.0.0.1:" + std::to_string(port_); }
  // The site's FTP server.
  [[nodiscard]] std::string Address() const { return "sftp://" + Host(); }
  [[nodiscard]] std::string ReadLog() const { return FileText(log_); }
  void Stop() {
    if (pid_ <= 0) return;
    ::kill(-pid_, SIGTERM);
    ::kill(pid_, SIGTERM);
    ::waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }

 private:
  void Run(const std::filesystem::path& hostKey, int port) {
    if (!std::filesystem::exists(kSshd))
      throw std::runtime_error(std::string(kSshd) +
                               " is missing: install Debian's openssh-server (scripts/setup does)");
    // The privilege separation folder sshd demands when it runs as root.
    std::error_code ignored;
    if (::geteuid() == 0) std::filesystem::create_directories("/run/sshd", ignored);
    for (int tries = 0; tries < 5 && pid_ <= 0; ++tries) {
      Start(hostKey, port);
      if (port != 0) break;
    }
    if (pid_ <= 0) throw std::runtime_error("sshd did not start: " + ReadLog());
  }

  // The machine's users (sshd needs its own privilege separation user) and the test's.
  void WriteUserDatabase(const SshPasswordUser& user) {
    std::istringstream machine(FileText("/etc/passwd"));
    std::ofstream passwd(folder_ / "passwd");
    for (std::string line; std::getline(machine, line);)
      if (line.rfind(user.name + ":", 0) != 0) passwd << line << "\n";
    passwd << user.name << ":" << PasswordHash(user.password) << ":" << ::geteuid() << ":"
           << ::getegid() << ":test user:" << folder_.string() << ":/bin/sh\n";
    std::ofstream(folder_ / "group") << FileText("/etc/group");
  }

  void Start(const std::filesystem::path& hostKey, int port) {
    port_ = port != 0 ? port : UnusedPort();
    const std::filesystem::path config = folder_ / "sshd_config";
    const auto* keys = std::get_if<std::filesystem::path>(&access_);
    {
      std::ofstream conf(config);
      conf << "Port " << port_ << "\nListenAddress 127.0.0.1\nHostKey " << hostKey.string()
           << "\nKbdInteractiveAuthentication no\nStrictModes no\nUsePAM no\n";
      if (keys != nullptr)
        conf << "AuthorizedKeysFile " << keys->string()
             << "\nPasswordAuthentication no\nPubkeyAuthentication yes\n"
                "PermitRootLogin prohibit-password\n";
      else
        conf << "PasswordAuthentication yes\nPubkeyAuthentication no\nPermitRootLogin yes\n";
      conf << "PidFile " << (folder_ / "sshd.pid").string()
           << "\nSubsystem sftp internal-sftp\nLogLevel VERBOSE\n";
    }
    std::vector<std::string> environment;
    for (char** entry = environ; *entry != nullptr; ++entry)
      if (std::string_view(*entry).rfind("LD_PRELOAD=", 0) != 0) environment.emplace_back(*entry);
    if (keys == nullptr) {
      environment.push_back("LD_PRELOAD=" + NssWrapperLibrary());
      environment.push_back("NSS_WRAPPER_PASSWD=" + (folder_ / "passwd").string());
      environment.push_back("NSS_WRAPPER_GROUP=" + (folder_ / "group").string());
    }
    std::vector<char*> envp;
    for (std::string& entry : environment) envp.push_back(entry.data());
    envp.push_back(nullptr);
    std::string program = kSshd;
    std::string file = config.string();
    std::string d = "-D", e = "-e", f = "-f";
    char* argv[] = {program.data(), d.data(), e.data(), f.data(), file.data(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, log_.c_str(),
                                     O_WRONLY | O_CREAT | O_APPEND, 0644);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    // A group of its own: the sessions' processes end with it.
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
    posix_spawnattr_setpgroup(&attributes, 0);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, kSshd, &actions, &attributes, argv, envp.data());
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return;
    pid_ = pid;
    for (int waited = 0; waited < 100; ++waited) {
      if (AcceptsConnections(port_)) return;
      int status = 0;
      if (::waitpid(pid_, &status, WNOHANG) == pid_) {  // the port was taken meanwhile
        pid_ = -1;
        return;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    Stop();
  }

  std::filesystem::path folder_;
  std::filesystem::path log_;
  // Who may log on: the public keys of an authorized-keys file, or one user by password.
  std::variant<std::filesystem::path, SshPasswordUser> access_;
  pid_t pid_ = -1;
  int port_ = 0;
};

}  // namespace tavrisk::testing
