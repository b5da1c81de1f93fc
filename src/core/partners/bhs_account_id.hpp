#pragma once
// The company's Beverly Hills Software account ID: the "BHS ID#" button, the account dialog
// (browse the published list or ask for a new account) and the new-account dialog. The
// windows show what these operations give back.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/prompter.hpp"
#include "common/user_text.hpp"
#include "partners/bhs_account.hpp"
#include "profiles/profile_service.hpp"
#include "transfer/http_client.hpp"
#include "transfer/pump.hpp"

namespace tavrisk {

inline constexpr const char* kBhsNoCompanyMessage =
    UserText("You first need to define a company name!");
inline constexpr const char* kBhsYourIdMessage = UserText("Your BHS ID# is: %1");
inline constexpr const char* kBhsConnectedQuestion =
    UserText("Are you currently connected to the Internet?");
inline constexpr const char* kBhsNoConnectionMessage = UserText("Could not connect to BHS!");
inline constexpr const char* kBhsNoNewAccountMessage =
    UserText("Could not assign BHS account at this time!");
inline constexpr const char* kBhsFillAllFieldsMessage = UserText("You must fill in all fields!");
inline constexpr const char* kBhsNameMismatchQuestion = UserText(
    "The name you selected does not exactly match the name in your Tavrisk company field. Do you "
    "still want to use the selected BHS company for the ID?");
inline constexpr int kBhsListTimeoutSeconds = 120;
inline constexpr int kBhsNewAccountTimeoutSeconds = 60;

// The wait panel's status text.
using BhsStatus = std::function<void(const std::string&)>;

// "BHS ID#": true when the account dialog is to open (the company has a name but no ID);
// otherwise the reason or the ID is shown.
[[nodiscard]] bool BhsIdButton(const CompanyInfo& company, Prompter& prompter);

// The account dialog's work; one object per opening of the dialog.
class BhsAccountDialog {
 public:
  // server: the host (maybe with ":port") of the account pages.
  BhsAccountDialog(ProfileService& profiles, Prompter& prompter, std::string server);

  enum class Browse { Declined, Listed, Failed };
  // "Browse Accounts": asks whether the user is online, fetches and reads the list; the
  // accounts are added to those of an earlier browse. Failed: "Could not connect to BHS!"
  // was shown and the dialog closes.
  [[nodiscard]] Browse BrowseAccounts(HttpClient& client, Pump& pump, const BhsStatus& status);
  [[nodiscard]] const std::vector<BhsAccount>& Accounts() const { return accounts_; }
  // "Use Selected": true when its ID became the company's (the dialog closes); false when
  // the user kept the dialog open at the name question.
  [[nodiscard]] bool UseSelected(const BhsAccount& account);
  // The new-account dialog closed with this ID (empty: none). Either way the account
  // dialog closes; without an ID the user is told.
  void TakeNewAccount(const std::string& id);
  // The ID becomes the company's, offered for saving, and is shown.
  void UseAccountId(const std::string& id);

 private:
  ProfileService& profiles_;
  Prompter& prompter_;
  std::string server_;
  std::vector<BhsAccount> accounts_;
};

// The new-account dialog's work.
class BhsNewAccountRequest {
 public:
  BhsNewAccountRequest(Prompter& prompter, std::string server);

  enum class Request { Incomplete, Declined, Sent, Failed };
  // "Request Account": checks the fields, asks whether the user is online, fills the empty
  // optional fields in the form itself, posts it and reads the ID. Sent and Failed close
  // the dialog (Failed after "Could not connect to BHS!"); NewAccountId() then holds the
  // ID found, empty when none.
  [[nodiscard]] Request RequestAccount(BhsNewAccountForm& form, HttpClient& client, Pump& pump,
                                       const BhsStatus& status);
  [[nodiscard]] const std::string& NewAccountId() const { return newAccountId_; }

 private:
  Prompter& prompter_;
  std::string server_;
  std::string newAccountId_;
};

}  // namespace tavrisk
