#pragma once
// What the FTP session asks of an FTP client: one logged-on control connection for the
// uploads and listings of an attempt, every command and reply reported as it passes, errors
// with their reply code and text, and an abort that works from the pump.

#include <cstdint>
#include <filesystem>
#include <string>

#include "transfer/host_key_trust.hpp"
#include "transfer/pump.hpp"

namespace tavrisk {

enum class FtpDirection { Client, Server, Information };
enum class FtpTransferMode { Binary, Ascii };  // "TYPE I", "TYPE A"

// The session's handlers of the client's events.
class FtpEvents {
 public:
  virtual ~FtpEvents() = default;
  // A command sent (Client), a reply line received (Server), a note of the client's own
  // (Information), as the line stands, without its line break.
  virtual void Trail(FtpDirection direction, const std::string& line) = 0;
  // A failed action: the server's reply code (or a code of the client's own) and the text.
  virtual void Error(int code, const std::string& text) = 0;
  virtual void TransferStarted() = 0;
  virtual void TransferProgress(std::uint64_t bytes) = 0;
  virtual void TransferEnded() = 0;
  // One line of a directory listing.
  virtual void DirectoryEntry(const std::string& line) = 0;
};

struct FtpLogon {
  std::string server;  // a host name, optionally ":" and a port (default 21)
  std::string user;    // empty: no USER command
  std::string password;
  bool passive = false;
  // Explicit FTP over TLS: "AUTH TLS" before the log-on, then control and data connections
  // protected, the server's certificate checked against the system's authorities or caFile
  // (a PEM file; empty: the system's). Data connections are then always passive. Off: plain
  // FTP, exactly as before.
  bool tls = false;
  std::string caFile = {};  // a default: shorter brace lists stay free of warnings
  // A transfer that moves no byte for this many seconds (a server that stops reading the
  // upload or stops in the middle of a listing) ends with an error; 0: no such limit.
  int stallSeconds = 0;
  // An action (the log-on, an upload, a listing) that takes longer than this many seconds
  // ends with an error, however steadily it moves; 0: no such limit.
  int deadlineSeconds = 0;
  // A server typed "sftp://host[:port]" (port 22 by default) is reached over SFTP: the user
  // logs on with the private key in keyFile when one is named, else with the password. Its
  // host key must be in knownHostsFile; a key not there yet is offered to hostKeys (none:
  // refused), a different one always fails the log-on. site names the site in that offer.
  std::string keyFile = {};
  std::string knownHostsFile = {};
  HostKeyTrust* hostKeys = nullptr;
  std::string site = {};
};

// An SFTP server's host key that is not trusted (unknown and refused, or different from the
// one known): a log-on that trying again cannot mend.
inline constexpr int kHostKeyRefusedCode = 303;
// An SFTP server that refused the user's password or key: the same log-on would be refused
// again, as after an FTP server's 530.
inline constexpr int kLogonRefusedCode = 304;

struct FtpResult {
  bool ok = false;
  int code = 0;         // the reply code of a failure, when the server gave one
  std::string message;  // the failure's text
};

class FtpClient {
 public:
  virtual ~FtpClient() = default;
  // Connects and logs on (USER, PASS). Each call waits for its answer while it calls
  // pump.RunPending().
  [[nodiscard]] virtual FtpResult Logon(const FtpLogon& logon, FtpEvents& events, Pump& pump) = 0;
  // STOR of the local file under the remote name exactly as given (no CWD before it), in
  // the transfer mode ("TYPE I" or "TYPE A" first), over the logged-on connection.
  [[nodiscard]] virtual FtpResult Upload(const std::filesystem::path& localFile,
                                         const std::string& remoteFile, FtpTransferMode mode,
                                         FtpEvents& events, Pump& pump) = 0;
  // "LIST " + the remote name as given; each line arrives as DirectoryEntry.
  [[nodiscard]] virtual FtpResult LongList(const std::string& remoteFile, FtpEvents& events,
                                           Pump& pump) = 0;
  // "QUIT" and the connection closed; nothing to do when not logged on.
  virtual void Logoff(FtpEvents& events, Pump& pump) = 0;
  // From the pump (Skip, Cancel): the running action ends at once with an error, and the
  // connection is closed.
  virtual void Abort() = 0;
};

}  // namespace tavrisk
