/*
 * Keeps one password in the settings files of two sites: reading takes the first one that is not
 * empty, writing brings both files to the same value.
 */
#include "engines/simtel_password.hpp"

#include "common/ini_file.hpp"
#include "engines/site_settings.hpp"

namespace tavrisk {

namespace {
constexpr std::string_view kSection = kSiteSettingsSection;
constexpr std::string_view kPasswordKey = kLoginPasswordKey;
constexpr const char* kSimtelSites[] = {kSimtelSite, kSimtel16bitSite};
}  // namespace

bool IsSimtelSite(std::string_view site) {
  return site == kSimtelSite || site == kSimtel16bitSite;
}

std::string ReadSimtelPassword(const TEngBuild& engBuild) {
  for (const char* site : kSimtelSites) {
    const auto file = engBuild.SiteSettingsFile(site);
    if (!file) continue;
    std::string password = IniFile::Load(*file).ReadString(kSection, kPasswordKey);
    if (!password.empty()) return password;
  }
  return {};
}

void WriteSimtelPassword(const TEngBuild& engBuild, const std::string& password) {
  for (const char* site : kSimtelSites) {
    const auto file = engBuild.SiteSettingsFile(site);
    if (!file) continue;
    IniFile ini = IniFile::Load(*file);
    // Each run begins by writing it: a file that already holds it is left as it is.
    if (ini.HasKey(kSection, kPasswordKey) && ini.ReadString(kSection, kPasswordKey) == password)
      continue;
    ini.WriteString(kSection, kPasswordKey, password);
    // When this throws for the first site, the loop ends and the second file keeps its old
    // password.
    ini.Save(*file, NewFileMode::Private);
  }
}

}  // namespace tavrisk
