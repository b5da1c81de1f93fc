#pragma once
// The SFTP client of the run over libcurl (with libssh2): the FTP session's actions on an SFTP
// server. One easy handle and one multi handle for the session, so the logged-on SSH
// connection waits in the connection cache between actions. The server's host key is checked
// against known_hosts before anything else is sent; the size of an upload is read from the
// server's own stat and reported as one Unix listing line. The pump is called between short
// waits; Abort ends the wait at once and closes the connection.

#include <curl/curl.h>

#include <filesystem>
#include <optional>
#include <string>

#include "net/blocked_wait_pump.hpp"
#include "net/curl_handles.hpp"
#include "net/curl_options.hpp"
#include "net/open_sockets.hpp"
#include "transfer/ftp_client.hpp"

namespace tavrisk {

class CurlSftpClient final : public FtpClient {
 public:
  CurlSftpClient();
  ~CurlSftpClient() override;
  CurlSftpClient(const CurlSftpClient&) = delete;
  CurlSftpClient& operator=(const CurlSftpClient&) = delete;

  [[nodiscard]] FtpResult Logon(const FtpLogon& logon, FtpEvents& events, Pump& pump) override;
  // SFTP moves the bytes as they are: the transfer mode changes nothing.
  [[nodiscard]] FtpResult Upload(const std::filesystem::path& localFile,
                                 const std::string& remoteFile, FtpTransferMode mode,
                                 FtpEvents& events, Pump& pump) override;
  // The server's stat of the file, as "-rw-r--r-- 1 owner group SIZE Jan 1 00:00 NAME".
  [[nodiscard]] FtpResult LongList(const std::string& remoteFile, FtpEvents& events,
                                   Pump& pump) override;
  void Logoff(FtpEvents& events, Pump& pump) override;
  void Abort() override;

  struct Action;  // the state of one running action, shared with libcurl's callbacks

 private:
  [[nodiscard]] std::optional<FtpResult> RefuseAction(const std::string& remoteFile,
                                                      FtpEvents& events) const;
  [[nodiscard]] FtpResult Perform(Action& action);
  [[nodiscard]] CurlOptions Options() const;
  void Close();

  std::string rootUrl_;   // "sftp://host:port" while logged on, else empty
  std::string hostText_;  // "host:port", for the host key's offer
  std::string hostName_;
  int port_ = 0;
  std::filesystem::path knownHosts_;
  HostKeyTrust* hostKeys_ = nullptr;
  std::string site_;
  std::string logonRefusal_;  // the failure's text when the server refuses the log-on
  OpenSockets sockets_;
  // Declared before the handles: libcurl writes it until they are cleaned up.
  char errorBuffer_[CURL_ERROR_SIZE] = {};
  CurlEasy easy_;
  CurlMulti multi_;
  bool running_ = false;
  bool aborted_ = false;
  BlockedWaitPump blockedWait_;
};

}  // namespace tavrisk
