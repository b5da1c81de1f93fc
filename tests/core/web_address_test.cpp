#include <gtest/gtest.h>

#include "common/web_address.hpp"

namespace tavrisk {
namespace {

TEST(WebAddress, OnlyWebAddressesAreOpened) {
  const struct {
    const char* address;
    const char* opened;  // nullptr: refused
  } cases[] = {
      {"http://a.example/", "http://a.example/"},
      {" HTTPS://a.example/x?y=1 ", "HTTPS://a.example/x?y=1"},
      {"ftp://ftp.example/pub", "ftp://ftp.example/pub"},
      {"www.example.com", "http://www.example.com"},
      {"www.example.com:8080/path", "http://www.example.com:8080/path"},
      {"example.com", "http://example.com"},
      {"file:///etc/passwd", nullptr},
      {"/usr/bin/xterm", nullptr},
      {"~/run.sh", nullptr},
      {"javascript:alert(1)", nullptr},
      {"mailto:x@example.com", nullptr},
      {"c:\\windows\\calc.exe", nullptr},
      {"smb://server/share", nullptr},
      {"http://", nullptr},
      {"http://a example", nullptr},
      {"", nullptr},
  };
  for (const auto& c : cases) {
    const auto opened = WebAddressToOpen(c.address);
    // A std::string cannot be built from a null pointer, so the refused addresses are compared
    // with nullopt in a branch of their own.
    if (c.opened)
      EXPECT_EQ(opened, std::optional<std::string>(c.opened)) << c.address;
    else
      EXPECT_EQ(opened, std::nullopt) << c.address;
  }
  EXPECT_EQ(CannotOpenMessage("file:///x"), "Cannot open \"file:///x\" in the web browser.");
}

}  // namespace
}  // namespace tavrisk
