// The mail server as the user types it, turned into the address the mail client connects to:
// plain SMTP on port 25 unless another port is named, TLS from the first byte for "smtps://"
// and for port 465.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "net/smtp_url.hpp"

namespace tavrisk {
namespace {

TEST(SmtpUrl, TakesTheServerAsTypedAndSpeaksTlsForSmtpsAndPort465) {
  const struct {
    const char* server;
    std::optional<std::string> url;
  } cases[] = {
      {"mail.example.com", "smtp://mail.example.com:25"},
      {"mail.example.com:587", "smtp://mail.example.com:587"},
      {"127.0.0.1:2525", "smtp://127.0.0.1:2525"},
      {"smtp://mail.example.com", "smtp://mail.example.com:25"},
      {"smtp://mail.example.com:587/", "smtp://mail.example.com:587"},
      {"mail.example.com:465", "smtps://mail.example.com:465"},
      {"smtp://mail.example.com:465", "smtps://mail.example.com:465"},
      {"smtps://mail.example.com", "smtps://mail.example.com:465"},
      {"SMTPS://mail.example.com:2465", "smtps://mail.example.com:2465"},
      {"smtps://[::1]:465/", "smtps://[::1]:465"},
      {"", std::nullopt},
      {"smtps://", std::nullopt},
      {"smtps://mail.example.com/x", std::nullopt},
      {"smtps://mail.example.com:0", std::nullopt},
      {"ftp://mail.example.com", std::nullopt},
      {"mail example.com", std::nullopt},
  };
  for (const auto& item : cases) {
    SCOPED_TRACE(item.server);
    EXPECT_EQ(SmtpUrl(item.server), item.url);
  }
}

}  // namespace
}  // namespace tavrisk
