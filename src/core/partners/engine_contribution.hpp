#pragma once
// Sending a site the user added to the maker: its settings file, category lists and scripts
// mailed as attachments to the maker's engine mailbox, from the company's contact.

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "common/prompter.hpp"
#include "common/settings_store.hpp"
#include "common/user_text.hpp"
#include "engines/site_builder.hpp"
#include "profiles/profile_service.hpp"
#include "transfer/mail_client.hpp"
#include "transfer/mail_message.hpp"

namespace tavrisk {

inline constexpr const char* kContactMissingMessage =
    UserText("You do not have your company contact info filled in. Please do so now!");
inline constexpr const char* kContributionFailedMessage =
    UserText("ERROR -> Submission Could Not Be Sent!");
inline constexpr const char* kContributionSentMessage = UserText("Submission Sent. Thank You!");
inline constexpr const char* kContributionRecipientName = "Tavrisk Engine Submissions";
// What the dialog says of the attached settings file.
inline constexpr const char* kContributionPasswordNote =
    UserText("The site's FTP password (LOGIN_PASSWORD) is left out of the attached settings file.");

// The site's files that exist, in the order they are attached: settings, the two category
// lists, the HTTP new and update, FTP, e-mail new and update scripts.
[[nodiscard]] std::vector<std::filesystem::path> ContributionFiles(const TEngBuild& engines,
                                                                   const std::string& site);

struct ContributionSender {
  std::string name;
  std::string address;
};

[[nodiscard]] MailMessage ContributionMail(const std::string& site,
                                           const ContributionSender& sender,
                                           const std::string& mailbox,
                                           std::vector<std::filesystem::path> files);

enum class ContributionOutcome { ContactMissing, Sent, Failed };

class EngineContribution {
 public:
  EngineContribution(SiteBuilder& builder, const TEngBuild& engines, const ProfileService& profiles,
                     const SettingsStore& settings, Prompter& prompter);

  // Before the dialog: unsaved changes of the site are saved first. False when that failed.
  [[nodiscard]] bool Prepare();
  // "Submit": the contact is checked, the mail sent through the maker's server and the
  // outcome told. sending is called once the contact was found and the send begins. A sent
  // contribution hides "Contribute!".
  ContributionOutcome Submit(MailClient& client, Pump& pump,
                             const std::function<void()>& sending = {});

 private:
  SiteBuilder& builder_;
  const TEngBuild& engines_;
  const ProfileService& profiles_;
  const SettingsStore& settings_;
  Prompter& prompter_;
};

}  // namespace tavrisk
