// The site key FTP_TLS: off unless the file says so, and written only once it was set, so
// the files of sites that never use it keep their keys as they were.

#include <gtest/gtest.h>

#include "engines/site_settings.hpp"

namespace tavrisk {
namespace {

TEST(FtpTlsKey, IsReadAsAnySwitch) {
  const struct {
    const char* file;
    bool on;
  } cases[] = {
      {"[SETTINGS]\r\n", false},
      {"[SETTINGS]\r\nFTP_TLS=0\r\n", false},
      {"[SETTINGS]\r\nFTP_TLS=1\r\n", true},
      {"[SETTINGS]\r\nFTP_TLS=2\r\n", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    SiteEngine engine;
    ReadSiteSettings(IniFile::Parse(c.file), engine);
    EXPECT_EQ(engine.FTP_TLS, c.on);
  }
}

TEST(FtpTlsKey, IsWrittenOnlyOnceSet) {
  SiteEngine engine;
  IniFile plain;
  WriteSiteSettings(engine, plain);
  EXPECT_FALSE(plain.HasKey("SETTINGS", "FTP_TLS"));
  const std::string before = plain.ToText();

  engine.FTP_TLS = true;
  IniFile secure;
  WriteSiteSettings(engine, secure);
  EXPECT_EQ(secure.ReadString("SETTINGS", "FTP_TLS"), "1");
  // Right after the archive's file name on the FTP page; every other line as before.
  const std::string text = secure.ToText();
  EXPECT_NE(text.find("\r\nFTP_TLS=1\r\nUSE_EMAIL="), std::string::npos) << text;
  std::string without = text;
  without.erase(without.find("FTP_TLS=1\r\n"), 11);
  EXPECT_EQ(without, before);

  // Turned off again, the file says so.
  engine.FTP_TLS = false;
  WriteSiteSettings(engine, secure);
  EXPECT_EQ(secure.ReadString("SETTINGS", "FTP_TLS"), "0");
}

}  // namespace
}  // namespace tavrisk
