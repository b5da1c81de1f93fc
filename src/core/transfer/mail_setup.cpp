/*
 * Maps a mail session's settings to and from the "Setup" section of an ini file, and takes the
 * connection's security from the program's settings instead. ReadMailSetup leaves security and
 * both time limits at their defaults, so the caller fills those in.
 */
#include "transfer/mail_setup.hpp"

#include "common/ini_file.hpp"

namespace tavrisk {

namespace {
constexpr const char* kSection = "Setup";
}  // namespace

MailSecurity MailSecurityOf(const Settings& settings) {
  return MailSecurity{settings.SMTPStartTLS, settings.SMTPUserName, settings.SMTPPassword,
                      settings.CAFile};
}

MailSetup ReadMailSetup(const std::filesystem::path& file) {
  const IniFile ini = IniFile::Load(file);
  MailSetup setup;
  setup.server = ini.ReadString(kSection, "Server");
  setup.address = ini.ReadString(kSection, "EMail Address");
  setup.name = ini.ReadString(kSection, "Name");
  setup.logFile = ini.ReadString(kSection, "Log File");
  // Just 1 selects the second choice: 0, 2 or -1 leaves the default in place.
  if (ini.ReadInteger(kSection, "CharSet", 0) == 1) setup.charSet = MailCharSet::Iso88591;
  if (ini.ReadInteger(kSection, "Encoding", 0) == 1) setup.encoding = MailEncoding::UUCode;
  return setup;
}

void WriteMailSetup(const std::filesystem::path& file, const MailSetup& setup) {
  // Loaded first, so the six keys are set on top of what the file already holds.
  IniFile ini = IniFile::Load(file);
  ini.WriteString(kSection, "Server", setup.server);
  ini.WriteString(kSection, "EMail Address", setup.address);
  ini.WriteString(kSection, "Name", setup.name);
  ini.WriteString(kSection, "Log File", setup.logFile);
  ini.WriteInteger(kSection, "CharSet", setup.charSet == MailCharSet::Iso88591 ? 1 : 0);
  ini.WriteInteger(kSection, "Encoding", setup.encoding == MailEncoding::UUCode ? 1 : 0);
  ini.Save(file);
}

}  // namespace tavrisk
