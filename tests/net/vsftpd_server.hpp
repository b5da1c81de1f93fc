#pragma once
// Runs Debian's vsftpd for one test: a configuration of the test's own on a free loopback
// port, anonymous uploads into root/incoming (and the other folders given), its log in the
// test's folder. With TLS it demands what vsftpd demands by default: TLS on the control and
// data connections and data connections that reuse the control connection's session. As
// root (CI) each session runs as vsftpd's own "ftp" user inside the served folder, as on a
// real server; otherwise as the user running the test.

#include <arpa/inet.h>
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
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "net/loopback.hpp"
#include "net/test_ca.hpp"

extern char** environ;

namespace tavrisk::testing {

inline constexpr const char* kVsftpd = "/usr/sbin/vsftpd";

struct VsftpdOptions {
  const TestCa* tls = nullptr;  // none: plain FTP
  // vsftpd's own default is one cipher a current OpenSSL no longer offers below TLS 1.3, so
  // such a server speaks TLS 1.3 only; "HIGH" is what most configurations set.
  std::string ciphers = "HIGH";
  std::vector<std::string> folders = {"incoming"};  // made writable under the root
};

class Vsftpd {
 public:
  Vsftpd(const std::filesystem::path& folder, const VsftpdOptions& options)
      : folder_(folder), root_(folder / "root"), log_(folder / "vsftpd.log") {
    if (!std::filesystem::exists(kVsftpd))
      throw std::runtime_error(std::string(kVsftpd) +
                               " is missing: install Debian's vsftpd (scripts/setup does)");
    MakeFolders(options.folders);
    for (int tries = 0; tries < 5 && pid_ <= 0; ++tries) Start(options);
    if (pid_ <= 0) throw std::runtime_error("vsftpd did not start: " + ReadLog());
  }
  ~Vsftpd() { Stop(); }
  Vsftpd(const Vsftpd&) = delete;
  Vsftpd& operator=(const Vsftpd&) = delete;

  [[nodiscard]] std::string Address() const { return "127.0.0.1:" + std::to_string(port_); }
  [[nodiscard]] const std::filesystem::path& root() const { return root_; }
  // What vsftpd wrote to its log: every command and reply, each upload's OK or FAIL.
  [[nodiscard]] std::string ReadLog() const {
    std::ifstream file(log_);
    return std::string(std::istreambuf_iterator<char>(file), {});
  }

 private:
  static bool AsRoot() { return ::geteuid() == 0; }

  void MakeFolders(const std::vector<std::string>& folders) {
    // vsftpd refuses a served root the session's user could write.
    std::filesystem::create_directories(root_);
    std::filesystem::create_directories(folder_ / "empty");
    std::filesystem::permissions(root_, std::filesystem::perms(0755));
    const passwd* ftp = AsRoot() ? ::getpwnam("ftp") : nullptr;
    if (AsRoot() && ftp == nullptr)
      throw std::runtime_error("vsftpd's user \"ftp\" is missing: reinstall Debian's vsftpd");
    for (const std::string& name : folders) {
      const std::filesystem::path path = root_ / name;
      std::filesystem::create_directories(path);
      if (ftp != nullptr && ::chown(path.c_str(), ftp->pw_uid, ftp->pw_gid) != 0)
        throw std::runtime_error("cannot give " + path.string() + " to vsftpd's user");
    }
    // The sessions' user must reach the root through the test's folders too.
    const std::filesystem::path temp = std::filesystem::temp_directory_path();
    for (std::filesystem::path up = folder_; up.native().size() > temp.native().size();
         up = up.parent_path()) {
      std::error_code ignored;
      std::filesystem::permissions(up, std::filesystem::perms::others_exec,
                                   std::filesystem::perm_options::add, ignored);
    }
  }

  void WriteConfig(const VsftpdOptions& options) const {
    std::ofstream conf(folder_ / "vsftpd.conf");
    conf << "listen=YES\nlisten_address=127.0.0.1\nlisten_port=" << port_
         << "\nbackground=NO\n"
            "anonymous_enable=YES\nlocal_enable=NO\nwrite_enable=YES\n"
            "anon_upload_enable=YES\nanon_mkdir_write_enable=YES\nanon_other_write_enable=YES\n"
            "anon_umask=022\nanon_root="
         << root_.string() << "\nsecure_chroot_dir=" << (folder_ / "empty").string()
         << "\nvsftpd_log_file=" << log_.string()
         << "\nxferlog_enable=YES\nxferlog_std_format=NO\nlog_ftp_protocol=YES\n"
            "seccomp_sandbox=NO\npasv_enable=YES\n";
    if (!AsRoot()) conf << "run_as_launching_user=YES\n";
    if (options.tls != nullptr) {
      conf << "ssl_enable=YES\nallow_anon_ssl=YES\nforce_anon_logins_ssl=YES\n"
              "force_anon_data_ssl=YES\nrequire_ssl_reuse=YES\nrsa_cert_file="
           << options.tls->CertFile() << "\nrsa_private_key_file=" << options.tls->KeyFile()
           << "\n";
      if (!options.ciphers.empty()) conf << "ssl_ciphers=" << options.ciphers << "\n";
    }
  }

  void Start(const VsftpdOptions& options) {
    port_ = UnusedPort();
    WriteConfig(options);
    std::string program = kVsftpd;
    std::string config = (folder_ / "vsftpd.conf").string();
    char* argv[] = {program.data(), config.data(), nullptr};
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    // A group of its own: the sessions' processes end with it.
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
    posix_spawnattr_setpgroup(&attributes, 0);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, kVsftpd, nullptr, &attributes, argv, environ);
    posix_spawnattr_destroy(&attributes);
    if (spawned != 0) return;
    pid_ = pid;
    for (int waited = 0; waited < 100; ++waited) {
      if (AcceptsConnections(port_)) return;
      int status = 0;
      if (::waitpid(pid_, &status, WNOHANG) == pid_) break;  // the port was taken meanwhile
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    Stop();
  }

  void Stop() {
    if (pid_ <= 0) return;
    ::kill(-pid_, SIGTERM);
    ::kill(pid_, SIGTERM);
    ::waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }

  std::filesystem::path folder_;
  std::filesystem::path root_;
  std::filesystem::path log_;
  pid_t pid_ = -1;
  int port_ = 0;
};

}  // namespace tavrisk::testing
