#pragma once
// Asking Simtel for its upload password: the request mail the author sends, and what the
// password dialog does with its answers — the request sent, the password accepted, or the
// dialog closed without one, which takes Simtel out of the run.

#include <optional>
#include <string>
#include <vector>

#include "common/prompter.hpp"
#include "common/settings_store.hpp"
#include "common/user_text.hpp"
#include "engines/site_builder.hpp"
#include "sitelist/site_list_service.hpp"
#include "transfer/mail_client.hpp"
#include "transfer/mail_message.hpp"

namespace tavrisk {

inline constexpr const char* kSimtelFieldsMissingMessage = UserText(
    "You must enter valid information in all fields.  If any of your information is not "
    "valid, Simtel will reject your request.");
inline constexpr const char* kSimtelAuthorMessage = UserText(
    "You did not check the Author checkbox.  If you are not the author or the author's "
    "authorized agent, you cannot upload to Simtel.");
inline constexpr const char* kSimtelRequestSentMessage =
    UserText("Message sent successfully to server");
inline constexpr const char* kSimtelDosMessage = UserText(
    "Tavrisk does not support submission of MS-DOS software.  You will need to manually submit "
    "MS-DOS software to Simtel.");
inline constexpr const char* kSimtelNtMessage = UserText(
    "IMPORTANT NOTE:  Simtel does not have a Windows NT archive.  Do not attempt to upload "
    "Windows NT specific software to Simtel.");
inline constexpr const char* kSimtelFullNameMessage =
    UserText("This field should contain your FULL NAME.  You have entered an invalid character.");

// The platform boxes of the dialog; only the first two can stay checked.
enum class SimtelPlatform { Win95, Win31, MsDos, WinNt };
enum class SimtelStatus { Shareware, Freeware, Demo, PublicDomain };

struct SimtelRequest {
  std::string fullName;
  std::string replyTo;
  std::string smtpServer;
  std::string homePage;  // may be empty
  std::string application;
  std::string description;
  bool uploadedBefore = false;
  SimtelPlatform platform = SimtelPlatform::Win95;
  SimtelStatus status = SimtelStatus::Shareware;
  bool author = false;
};

// A platform box clicked: the platform that stays checked. MS-DOS and Windows NT are told why
// they cannot be chosen and leave Win95/98.
[[nodiscard]] SimtelPlatform ChooseSimtelPlatform(SimtelPlatform clicked, Prompter& prompter);
// A character typed into the full name: "." and "(" are warned about (and still typed).
void CheckSimtelFullNameCharacter(char typed, Prompter& prompter);

// The request mail's body; the description wrapped at 72 characters.
[[nodiscard]] std::vector<std::string> SimtelRequestBody(const SimtelRequest& request);
// The whole request mail to Simtel's mailbox.
[[nodiscard]] MailMessage SimtelRequestMail(const SimtelRequest& request,
                                            const std::string& mailbox);

// What the password dialog does.
class SimtelPasswordRequest {
 public:
  SimtelPasswordRequest(SiteBuilder& builder, SiteListService& siteList, SettingsStore& settings,
                        Prompter& prompter);

  // The dialog's first values: name, address and mail server from the settings.
  [[nodiscard]] SimtelRequest Initial() const;
  // "Send Request to Simtel". Checks the fields, wraps the description (the dialog shows it
  // wrapped), sends; on success says so, takes Simtel out of this run, keeps the name,
  // address and server as the settings and gives true (the dialog closes). A failed send is
  // shown and changes nothing.
  [[nodiscard]] bool SendRequest(SimtelRequest& request, MailClient& client, Pump& pump);
  // "Accept Password": an empty one takes Simtel out of this run; any other becomes the
  // password of both Simtel sites. The dialog closes either way.
  void AcceptPassword(const std::string& password);
  // The dialog closed with the password field as it stands.
  void Closed(const std::string& password);

 private:
  void StopPostingToSimtel();

  SiteBuilder& builder_;
  SiteListService& siteList_;
  SettingsStore& settings_;
  Prompter& prompter_;
};

}  // namespace tavrisk
