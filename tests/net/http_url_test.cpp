#include <gtest/gtest.h>

#include "transfer/http_url.hpp"

namespace tavrisk {
namespace {

TEST(HttpUrl, HostPortAndPathAsTheClientReadsThem) {
  const struct {
    const char* url;
    const char* name;  // nullptr: refused
    int port;
    const char* hostText;
    const char* path;
  } cases[] = {
      {"http://www.example.com/add.asp?name=My+App", "www.example.com", 80, "www.example.com",
       "/add.asp?name=My+App"},
      {"HTTP://Example.COM", "Example.COM", 80, "Example.COM", "/"},
      {"hTtP://example.com:8080", "example.com", 8080, "example.com:8080", "/"},
      {"http://example.com:80/", "example.com", 80, "example.com:80", "/"},
      {"http://10.0.0.1:81/a/../b%2Fc?x=%3A+y&z=/#top", "10.0.0.1", 81, "10.0.0.1:81",
       "/a/../b%2Fc?x=%3A+y&z=/#top"},
      {"http://[::1]:8080/x", "[::1]", 8080, "[::1]:8080", "/x"},
      {"http://[::1]/x", "[::1]", 80, "[::1]", "/x"},
      {"http://sub_domain.example-site.org/?", "sub_domain.example-site.org", 80,
       "sub_domain.example-site.org", "/?"},
      {"https://example.com/", nullptr, 0, nullptr, nullptr},
      {"ftp://example.com/", nullptr, 0, nullptr, nullptr},
      {"http:/example.com/", nullptr, 0, nullptr, nullptr},
      {"example.com/", nullptr, 0, nullptr, nullptr},
      {"http://", nullptr, 0, nullptr, nullptr},
      {"http:///path", nullptr, 0, nullptr, nullptr},
      {"http://example.com:/", nullptr, 0, nullptr, nullptr},
      {"http://example.com:0/", nullptr, 0, nullptr, nullptr},
      {"http://example.com:65536/", nullptr, 0, nullptr, nullptr},
      {"http://example.com:8o/", nullptr, 0, nullptr, nullptr},
      // A user name would make the transfer library send an Authorization line.
      {"http://user:secret@example.com/", nullptr, 0, nullptr, nullptr},
      {"http://exa mple.com/", nullptr, 0, nullptr, nullptr},
      // A line break would end the request line and start a header of the URL's making.
      {"http://example.com/a\r\nX-Injected: 1", nullptr, 0, nullptr, nullptr},
      {"http://example.com/a\tb", nullptr, 0, nullptr, nullptr},
  };
  for (const auto& c : cases) {
    const auto url = ParseHttpUrl(c.url);
    if (c.name == nullptr) {
      EXPECT_FALSE(url.has_value()) << c.url;
      continue;
    }
    ASSERT_TRUE(url.has_value()) << c.url;
    EXPECT_EQ(url->server.name, c.name) << c.url;
    EXPECT_EQ(url->server.port, c.port) << c.url;
    EXPECT_EQ(url->hostText, c.hostText) << c.url;
    EXPECT_EQ(url->path, c.path) << c.url;
  }
}

TEST(HttpUrl, ProxyAddress) {
  const auto proxy = ParseHostPort("proxy:8080", 80);
  ASSERT_TRUE(proxy.has_value());
  EXPECT_EQ(proxy->name, "proxy");
  EXPECT_EQ(proxy->port, 8080);
  const auto bare = ParseHostPort("proxy", 80);
  ASSERT_TRUE(bare.has_value());
  EXPECT_EQ(bare->port, 80);
  EXPECT_FALSE(ParseHostPort("proxy:", 80).has_value());
  EXPECT_FALSE(ParseHostPort("my proxy:8080", 80).has_value());
}

}  // namespace
}  // namespace tavrisk
