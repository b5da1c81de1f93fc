#pragma once
// Makes network clients of their own for each site a run posts alongside others: a client
// serves one transfer at a time.

#include <memory>

#include "transfer/ftp_client.hpp"
#include "transfer/http_client.hpp"
#include "transfer/mail_client.hpp"

namespace tavrisk {

class ClientFactory {
 public:
  virtual ~ClientFactory() = default;
  [[nodiscard]] virtual std::unique_ptr<HttpClient> NewHttpClient() = 0;
  [[nodiscard]] virtual std::unique_ptr<FtpClient> NewFtpClient() = 0;
  [[nodiscard]] virtual std::unique_ptr<MailClient> NewMailClient() = 0;
};

}  // namespace tavrisk
