// The site key SFTP_KEY_FILE: the private key an SFTP site logs on with, read as written and
// written only once set, so the files of other sites keep their keys as they were.

#include <gtest/gtest.h>

#include "engines/site_settings.hpp"

namespace tavrisk {
namespace {

TEST(SftpKeyFileKey, IsReadAsWritten) {
  SiteEngine none;
  ReadSiteSettings(IniFile::Parse("[SETTINGS]\r\nFTP_SERVER=sftp://files.test\r\n"), none);
  EXPECT_EQ(none.SFTP_KEY_FILE, "");
  SiteEngine engine;
  ReadSiteSettings(
      IniFile::Parse("[SETTINGS]\r\nFTP_SERVER=sftp://files.test\r\nSFTP_KEY_FILE=/keys/id 1\r\n"),
      engine);
  EXPECT_EQ(engine.SFTP_KEY_FILE, "/keys/id 1");
}

TEST(SftpKeyFileKey, IsWrittenOnlyOnceSet) {
  SiteEngine engine;
  IniFile plain;
  WriteSiteSettings(engine, plain);
  EXPECT_FALSE(plain.HasKey("SETTINGS", "SFTP_KEY_FILE"));
  const std::string before = plain.ToText();

  engine.SFTP_KEY_FILE = "/keys/upload_key";
  IniFile keyed;
  WriteSiteSettings(engine, keyed);
  const std::string text = keyed.ToText();
  std::string without = text;
  const std::string line = "SFTP_KEY_FILE=/keys/upload_key\r\n";
  ASSERT_NE(without.find(line), std::string::npos) << text;
  without.erase(without.find(line), line.size());
  EXPECT_EQ(without, before);

  // Read back from the written file.
  SiteEngine read;
  ReadSiteSettings(IniFile::Parse(text), read);
  EXPECT_EQ(read.SFTP_KEY_FILE, "/keys/upload_key");
}

}  // namespace
}  // namespace tavrisk
