/*
 * Checks the mail settings read from and written to an ini file, the files gathered for a site's
 * contribution, and the message that goes with a contribution. The settings and file tests work on
 * real files in a temporary folder. The file list is checked in stages, so its last expectation
 * also counts on files written earlier in the same test. The message test needs no disk.
 */
#include <gtest/gtest.h>

#include <string>

#include "engines/eng_build.hpp"
#include "partners/engine_contribution.hpp"
#include "support/fake_inputs.hpp"
#include "support/temp_dir.hpp"
#include "transfer/mail_setup.hpp"

namespace tavrisk {
namespace {

using testing::ReadBytes;
using testing::WriteBytes;

TEST(MailSetup, WithoutTheFileMailsAreUsAsciiAndMime) {
  testing::TempDir dir;
  // Nothing has written tavrisk.ini, so the values checked are the reader's defaults: a missing
  // file is an ordinary case, not an error.
  const MailSetup setup = ReadMailSetup(dir.path() / "tavrisk.ini");
  EXPECT_EQ(setup.charSet, MailCharSet::UsAscii);
  EXPECT_EQ(setup.encoding, MailEncoding::Mime);
  EXPECT_EQ(setup.server, "");
  EXPECT_EQ(setup.logFile, "");
}

TEST(MailSetup, SixKeysOfTheSetupSection) {
  testing::TempDir dir;
  const auto file = dir.path() / "tavrisk.ini";
  WriteBytes(file,
             "[Setup]\r\nServer=smtp.example\r\nEMail Address=me@example\r\nName=Me\r\n"
             "Log File=/tmp/smtp.log\r\nCharSet=1\r\nEncoding=1\r\n");
  MailSetup setup = ReadMailSetup(file);
  EXPECT_EQ(setup.server, "smtp.example");
  EXPECT_EQ(setup.address, "me@example");
  EXPECT_EQ(setup.name, "Me");
  EXPECT_EQ(setup.logFile, "/tmp/smtp.log");
  EXPECT_EQ(setup.charSet, MailCharSet::Iso88591);
  EXPECT_EQ(setup.encoding, MailEncoding::UUCode);

  // A number that names no choice is the first choice.
  WriteBytes(file, "[Setup]\r\nCharSet=7\r\nEncoding=x\r\n");
  // CharSet=7 is a number out of range and Encoding=x is no number at all; both fall back the same
  // way.
  setup = ReadMailSetup(file);
  EXPECT_EQ(setup.charSet, MailCharSet::UsAscii);
  EXPECT_EQ(setup.encoding, MailEncoding::Mime);

  // Written whole, in the session's order.
  std::filesystem::remove(file);
  // The values go in by position: server, address, name, log file, character set, encoding. The
  // old file is removed first, so the bytes compared below come from the writer alone.
  setup = MailSetup{"s", "a@b", "N", "", MailCharSet::Iso88591, MailEncoding::Mime};
  WriteMailSetup(file, setup);
  // An empty value keeps its key, as "Log File=" shows, and the two choices are written as
  // numbers, 1 for Iso88591 and 0 for Mime.
  EXPECT_EQ(ReadBytes(file),
            "[Setup]\r\nServer=s\r\nEMail Address=a@b\r\nName=N\r\nLog File=\r\nCharSet=1\r\n"
            "Encoding=0\r\n");
}

TEST(EngineContributionFiles, TheSitesFilesThatExistInTheirOrder) {
  testing::TempDir dir;
  const DataPaths paths = DataPaths::ForHome(dir.path());
  testing::FakeInputs inputs;
  TEngBuild engines(paths, inputs);
  EXPECT_TRUE(ContributionFiles(engines, "New").empty());

  // The script is written before the ini file, yet the ini file must be listed first, so the order
  // cannot be that of creation.
  WriteBytes(paths.sites / "New HTTP_NEW.scp", "x");
  WriteBytes(paths.sites / "New.ini", "[SETTINGS]\r\n");
  EXPECT_EQ(ContributionFiles(engines, "New"),
            (std::vector<std::filesystem::path>{paths.sites / "New.ini",
                                                paths.sites / "New HTTP_NEW.scp"}));

  for (const char* script : {"HTTP_UPDATE", "FTP_NEW", "EMAIL_NEW", "EMAIL_UPDATE", "HTTP_LOGIN"})
    WriteBytes(paths.sites / ("New " + std::string(script) + ".scp"), "x");
  // The publisher's account at the site is never the maker's.
  WriteBytes(paths.program / "accounts.dat", "[New]\r\nUSER=me\r\n");
  // Cat2 is written before Cat1 so that the expected order, Cat1 first, has to come from the
  // listing itself.
  WriteBytes(paths.cat / "New Cat2.cat", "a\r\n");
  WriteBytes(paths.cat / "New Cat1.cat", "a\r\n");
  std::vector<std::string> names;
  for (const auto& file : ContributionFiles(engines, "New"))
    names.push_back(file.filename().string());
  // The order is settings, catalogues, scripts. The scripts are not sorted by name: HTTP_LOGIN
  // comes last, after the EMAIL ones. accounts.dat must be absent although it has a section for
  // this very site.
  EXPECT_EQ(names,
            (std::vector<std::string>{"New.ini", "New Cat1.cat", "New Cat2.cat", "New HTTP_NEW.scp",
                                      "New HTTP_UPDATE.scp", "New FTP_NEW.scp", "New EMAIL_NEW.scp",
                                      "New EMAIL_UPDATE.scp", "New HTTP_LOGIN.scp"}));
}

TEST(EngineContributionMail, FromTheContactToTheMakersMailbox) {
  const MailMessage m =
      ContributionMail("New", {"Jane", "jane@example.com"}, "engines@maker.example", {});
  EXPECT_EQ(m.subject, "New Site Submission for: New");
  EXPECT_EQ(m.senderName, "Jane");
  EXPECT_EQ(m.senderAddress, "jane@example.com");
  EXPECT_EQ(m.recipient, "engines@maker.example");
  EXPECT_EQ(m.recipientName, "Tavrisk Engine Submissions");
  EXPECT_EQ(m.body, std::vector<std::string>{"New Site Submission for: New"});
  EXPECT_TRUE(m.extraHeaders.empty());

  // Each text is cut to 255 bytes. The subject's fixed words take 25, so with a site name of 300
  // it would otherwise be 325 long.
  const MailMessage longOne =
      ContributionMail(std::string(300, 's'), {std::string(300, 'n'), std::string(300, 'a')},
                       "engines@maker.example", {});
  EXPECT_EQ(longOne.subject.size(), 255u);
  EXPECT_EQ(longOne.senderName.size(), 255u);
  EXPECT_EQ(longOne.senderAddress.size(), 255u);
}

}  // namespace
}  // namespace tavrisk
