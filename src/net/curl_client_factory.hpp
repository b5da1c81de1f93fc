/*
 * Hands out a new client on each call, owned by the caller through the interface pointer; the
 * factory keeps no state or reference to it.
 */
#pragma once
// libcurl clients for each site a run posts alongside others.

#include <memory>

#include "net/curl_ftp_client.hpp"
#include "net/curl_http_client.hpp"
#include "net/curl_smtp_client.hpp"
#include "net/curl_transfer_client.hpp"
#include "transfer/client_factory.hpp"

namespace tavrisk {

class CurlClientFactory final : public ClientFactory {
 public:
  [[nodiscard]] std::unique_ptr<HttpClient> NewHttpClient() override {
    // Throws if libcurl cannot start, rather than returning null.
    return std::make_unique<CurlHttpClient>();
  }
  [[nodiscard]] std::unique_ptr<FtpClient> NewFtpClient() override {
    // Not CurlFtpClient, though that also implements FtpClient.
    return std::make_unique<CurlTransferClient>();
  }
  [[nodiscard]] std::unique_ptr<MailClient> NewMailClient() override {
    return std::make_unique<CurlSmtpClient>();
  }
};

}  // namespace tavrisk
