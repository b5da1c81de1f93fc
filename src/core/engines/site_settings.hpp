#pragma once
// The settings file of a site, "<site>.ini": its keys and their defaults are read and
// written here only, for the Site Builder, the site list and the Simtel password alike.

#include <string_view>

#include "common/ini_file.hpp"
#include "engines/site_engine.hpp"

namespace tavrisk {

inline constexpr std::string_view kSiteSettingsSection = "SETTINGS";
inline constexpr const char* kLoginPasswordKey = "LOGIN_PASSWORD";

// Every setting into the engine; a missing key or a number out of range gives its default.
// The scripts, category lists and name stay as they are.
void ReadSiteSettings(const IniFile& ini, SiteEngine& engine);
// The switches and numbered choices alone, read the same way; the texts and translations
// stay as they are. What a site-list row needs, for thousands of sites at a time.
void ReadSiteSwitches(const IniFile& ini, SiteEngine& engine);
// Every setting, in file order.
void WriteSiteSettings(const SiteEngine& engine, IniFile& ini);

}  // namespace tavrisk
