#pragma once
// A site's own words for the fixed choices of the application profile: eighteen MUF_ keys
// of its settings file, in this order.

#include <array>
#include <string>

namespace tavrisk {

inline constexpr std::size_t kTranslationCount = 18;

struct TranslationKey {
  const char* key;          // settings key
  const char* choice;       // the profile's fixed word it translates
  const char* defaultWord;  // the word a new site starts with (also the dialog's label)
};

inline constexpr std::array<TranslationKey, kTranslationCount> kTranslationKeys = {{
    {"MUF_Windows31", "Windows 3.1", "Windows 3.1"},
    {"MUF_Windows95", "Windows 95/98", "Windows 95"},
    {"MUF_WindowsNT", "Windows NT", "Windows NT"},
    {"MUF_Windows95NT", "Windows 95/98 and NT", "Windows 95 and NT"},
    {"MUF_Author", "Author", "Author"},
    {"MUF_Distributor", "Distributor", "Distributor"},
    {"MUF_Dealer", "Dealer", "Dealer"},
    {"MUF_User", "User", "User"},
    {"MUF_FeatureLimitDemo", "Feature Limit Demo", "Feature Limit Demo"},
    {"MUF_TimeLimitDemo", "Time Limit Demo", "Time Limit Demo"},
    {"MUF_PublicDomain", "Public Domain", "Public Domain"},
    {"MUF_Freeware", "Freeware", "Freeware"},
    {"MUF_Shareware", "Shareware", "Shareware"},
    {"MUF_Beta", "Beta", "Beta"},
    {"MUF_NoInstallFeature", "No Install Feature", "No Install Feature"},
    {"MUF_InstallFeatureOnly", "Install Feature Only", "Install Feature Only"},
    {"MUF_UnInstallFeatureOnly", "Uninstall Feature Only", "Uninstall Feature Only"},
    {"MUF_InstallUninstall", "Install/Uninstall", "Install/Uninstall"},
}};

using FieldTranslations = std::array<std::string, kTranslationCount>;

[[nodiscard]] inline FieldTranslations DefaultTranslations() {
  FieldTranslations words;
  for (std::size_t i = 0; i < kTranslationCount; ++i) words[i] = kTranslationKeys[i].defaultWord;
  return words;
}

}  // namespace tavrisk
