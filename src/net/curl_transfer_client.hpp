#pragma once
// The FTP step's client: each log-on goes to the FTP client, or to the SFTP client for a
// server typed "sftp://...", and the session's actions follow it there.

#include "net/curl_ftp_client.hpp"
#include "net/curl_sftp_client.hpp"
#include "net/sftp_url.hpp"
#include "transfer/ftp_client.hpp"

namespace tavrisk {

class CurlTransferClient final : public FtpClient {
 public:
  [[nodiscard]] FtpResult Logon(const FtpLogon& logon, FtpEvents& events, Pump& pump) override {
    FtpClient& next = IsSftpServer(logon.server) ? static_cast<FtpClient&>(sftp_) : ftp_;
    if (&next != current_) current_->Logoff(events, pump);
    current_ = &next;
    return current_->Logon(logon, events, pump);
  }
  [[nodiscard]] FtpResult Upload(const std::filesystem::path& localFile,
                                 const std::string& remoteFile, FtpTransferMode mode,
                                 FtpEvents& events, Pump& pump) override {
    return current_->Upload(localFile, remoteFile, mode, events, pump);
  }
  [[nodiscard]] FtpResult LongList(const std::string& remoteFile, FtpEvents& events,
                                   Pump& pump) override {
    return current_->LongList(remoteFile, events, pump);
  }
  void Logoff(FtpEvents& events, Pump& pump) override { current_->Logoff(events, pump); }
  void Abort() override { current_->Abort(); }

 private:
  CurlFtpClient ftp_;
  CurlSftpClient sftp_;
  FtpClient* current_ = &ftp_;
};

}  // namespace tavrisk
