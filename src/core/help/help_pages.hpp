#pragma once
// The program's help: HTML pages of ours in the "help" folder of the data home, one page a
// topic. Every input control carries the topic of its page; F1 opens that page.

#include <array>
#include <filesystem>
#include <optional>

#include "common/data_paths.hpp"

namespace tavrisk {

enum class HelpTopic {
  CompanyInformation = 1000,
  General = 1001,
  Locations = 1002,
  Description = 1003,
  SitesAndSettings = 1004,
  Submit = 1005,
  SiteDetails = 1006,
  SiteHttpPost = 1007,
  SiteFtpUpload = 1008,
  SiteEmail = 1009,
  GettingStarted = 1010,
  Preview = 1011,
  Security = 1012,
  SiteListColumns = 1013,
};

inline constexpr std::array kHelpTopics = {
    HelpTopic::CompanyInformation, HelpTopic::General,          HelpTopic::Locations,
    HelpTopic::Description,        HelpTopic::SitesAndSettings, HelpTopic::Submit,
    HelpTopic::SiteDetails,        HelpTopic::SiteHttpPost,     HelpTopic::SiteFtpUpload,
    HelpTopic::SiteEmail,          HelpTopic::GettingStarted,   HelpTopic::Preview,
    HelpTopic::Security,           HelpTopic::SiteListColumns};

[[nodiscard]] std::filesystem::path HelpFolder(const DataPaths& paths);
// The topic's page, or the contents page when no topic is given.
[[nodiscard]] std::filesystem::path HelpPage(const DataPaths& paths,
                                             std::optional<HelpTopic> topic = std::nullopt);

// Writes each page of ours that the help folder lacks; pages already there (the user's own
// included) are left alone. Returns how many were written. Throws FileWriteError.
int InstallHelpPages(const DataPaths& paths);

}  // namespace tavrisk
