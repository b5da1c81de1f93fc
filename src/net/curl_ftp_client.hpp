#pragma once
// The FTP client of the run over libcurl's multi interface: one easy handle and one multi
// handle for the whole session, so the logged-on control connection waits in the multi
// handle's connection cache between actions and every action reuses it. The pump is called
// between short waits; Abort ends the wait at once and closes the connection.

#include <curl/curl.h>

#include <optional>
#include <string>

#include "net/blocked_wait_pump.hpp"
#include "net/curl_handles.hpp"
#include "net/curl_options.hpp"
#include "net/open_sockets.hpp"
#include "transfer/ftp_client.hpp"

namespace tavrisk {

class CurlFtpClient final : public FtpClient {
 public:
  CurlFtpClient();
  ~CurlFtpClient() override;
  CurlFtpClient(const CurlFtpClient&) = delete;
  CurlFtpClient& operator=(const CurlFtpClient&) = delete;

  [[nodiscard]] FtpResult Logon(const FtpLogon& logon, FtpEvents& events, Pump& pump) override;
  [[nodiscard]] FtpResult Upload(const std::filesystem::path& localFile,
                                 const std::string& remoteFile, FtpTransferMode mode,
                                 FtpEvents& events, Pump& pump) override;
  [[nodiscard]] FtpResult LongList(const std::string& remoteFile, FtpEvents& events,
                                   Pump& pump) override;
  void Logoff(FtpEvents& events, Pump& pump) override;
  // From the pump or an event handler during an action; when idle, closes the connection.
  void Abort() override;

  struct Action;  // the state of one running action, shared with libcurl's callbacks

 private:
  [[nodiscard]] std::optional<FtpResult> RefuseAction(const std::string& remoteFile,
                                                      FtpEvents& events) const;
  // The highest TLS version a log-on offers.
  enum class TlsCeiling { None, Tls12 };
  [[nodiscard]] FtpResult LogonOnce(const FtpLogon& logon, TlsCeiling ceiling, FtpEvents& events,
                                    Pump& pump);
  // Runs the action; a failure is also told to the events unless tellFailure is false.
  [[nodiscard]] FtpResult Perform(Action& action, bool tellFailure = true);
  [[nodiscard]] CurlOptions Options() const;
  // Closes the connection without a QUIT and forgets the session.
  void Close();

  std::string rootUrl_;  // "ftp://host:port/" while logged on, else empty
  // So Close can shut the connection's sockets before libcurl says goodbye.
  OpenSockets sockets_;
  // Declared before the handles: libcurl writes it until they are cleaned up.
  char errorBuffer_[CURL_ERROR_SIZE] = {};
  CurlEasy easy_;
  CurlMulti multi_;
  bool running_ = false;
  bool aborted_ = false;
  CURLcode lastCurlCode_ = CURLE_OK;
  bool awaitTickets_ = false;  // logged on over TLS 1.3: uploads wait for the new tickets  // the
                               // transfer library's result of the last action
  BlockedWaitPump blockedWait_;
};

}  // namespace tavrisk
