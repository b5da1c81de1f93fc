#pragma once
// The clients of a preview run: nothing goes on the network. Each says, line by line, what it
// would send, raises the events a good transfer raises and succeeds, so the run takes the same
// path it takes when every peer agrees.

#include <functional>
#include <map>
#include <string>

#include "run/site_job.hpp"
#include "transfer/ftp_client.hpp"
#include "transfer/http_client.hpp"
#include "transfer/mail_client.hpp"

namespace tavrisk {

using PreviewWriter = std::function<void(const std::string& line)>;

inline constexpr const char* kPreviewReply = "Preview: nothing was sent.";

class PreviewHttpClient final : public HttpClient {
 public:
  explicit PreviewHttpClient(PreviewWriter write) : write_(std::move(write)) {}
  // The request as it would go on the wire; "Invalid URL" as the real client says it.
  [[nodiscard]] HttpReply Send(const HttpRequest& request, HttpEvents& events, Pump& pump) override;
  void Cancel() override {}

 private:
  PreviewWriter write_;
};

class PreviewFtpClient final : public FtpClient {
 public:
  explicit PreviewFtpClient(PreviewWriter write) : write_(std::move(write)) {}
  // The server, the user and a masked password.
  [[nodiscard]] FtpResult Logon(const FtpLogon& logon, FtpEvents& events, Pump& pump) override;
  // Each file with its remote name, transfer mode and size; an archive's members; a text
  // file's lines.
  [[nodiscard]] FtpResult Upload(const std::filesystem::path& localFile,
                                 const std::string& remoteFile, FtpTransferMode mode,
                                 FtpEvents& events, Pump& pump) override;
  // The listing a server would give of a file just sent: its size as sent.
  [[nodiscard]] FtpResult LongList(const std::string& remoteFile, FtpEvents& events,
                                   Pump& pump) override;
  void Logoff(FtpEvents&, Pump&) override {}
  void Abort() override {}

 private:
  PreviewWriter write_;
  std::map<std::string, std::uintmax_t> sent_;  // remote name, size
};

class PreviewMailClient final : public MailClient {
 public:
  explicit PreviewMailClient(PreviewWriter write) : write_(std::move(write)) {}
  // The server, the envelope and the message, each attachment's contents left out.
  [[nodiscard]] MailResult Send(const MailEnvelope& envelope, const std::string& message,
                                MailEvents& events, Pump& pump) override;
  void Cancel() override {}

 private:
  PreviewWriter write_;
};

// A row's preview clients. They say what they would send through the row's job: into the
// transfer list, and (HTTP and e-mail) into the step page; the FTP step copies its transfer
// list into its page.
class PreviewClients {
 public:
  PreviewClients();
  PreviewClients(const PreviewClients&) = delete;
  PreviewClients& operator=(const PreviewClients&) = delete;
  // The job whose lines they write; before its first step.
  void WriteTo(SiteJob& job) { job_ = &job; }
  [[nodiscard]] JobClients Clients(Pump& pump) { return {http_, ftp_, mail_, pump}; }

 private:
  SiteJob* job_ = nullptr;
  PreviewHttpClient http_;
  PreviewFtpClient ftp_;
  PreviewMailClient mail_;
};

// The message's lines with each attachment's encoded contents replaced by one line giving
// its size.
[[nodiscard]] std::vector<std::string> MailPreviewLines(const std::string& message);

}  // namespace tavrisk
