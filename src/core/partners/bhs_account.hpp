#pragma once
// Beverly Hills Software's account pages: the account list it publishes and the new-account
// form, as texts. What the two dialogs do with them is in bhs_account_id.hpp.

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/user_text.hpp"
#include "profiles/company_info.hpp"

namespace tavrisk {

inline constexpr const char* kBhsAccountListPath = "/additem1.asp";
inline constexpr const char* kBhsNewAccountPath = "/additem2.asp";

struct BhsAccount {
  std::string name;  // as BHS lists the company
  std::string id;
  friend bool operator==(const BhsAccount&, const BhsAccount&) = default;
};

// The accounts of the list page: each line that begins with <option value= and nowhere
// holds value="0"; the ID between its first two double quotes, the name everything after
// its first ">". A line without both quotes or a ">" gives nothing.
[[nodiscard]] std::vector<BhsAccount> ParseAccountList(std::string_view reply);

// The new account's ID: between the double quote of the first line that holds value=" and
// the next double quote. Nothing for an empty reply or when there is no such line or quote.
[[nodiscard]] std::optional<std::string> ParseNewAccountId(std::string_view reply);

// The new-account dialog's fields.
struct BhsNewAccountForm {
  std::string companyName;
  std::string address1;
  std::string address2;
  std::string city;
  std::string stateCountry;
  std::string zipCode;
  std::string phone;
  std::string email;
  std::string ftpSite;
  std::string webSite;
};

struct BhsFormField {
  const char* control;  // the dialog's control
  const char* label;
  std::size_t maxLength;  // for typing; text filled in at opening is taken whole
  std::string BhsNewAccountForm::*field;
  const char* key;  // the form key BHS reads
  bool required;
};

// The fields in dialog and body order.
inline constexpr std::array<BhsFormField, 10> kBhsFormFields = {{
    {"CompanyNameEdit", UserText("Company Name:"), 50, &BhsNewAccountForm::companyName, "name",
     true},
    {"Address1Edit", UserText("Address1:"), 50, &BhsNewAccountForm::address1, "Address1", true},
    {"Address2Edit", UserText("Address2:"), 50, &BhsNewAccountForm::address2, "Address2", false},
    {"CityEdit", UserText("City:"), 50, &BhsNewAccountForm::city, "City", true},
    {"StateCountryEdit", UserText("State/Country:"), 25, &BhsNewAccountForm::stateCountry, "State",
     true},
    {"ZipCodeEdit", UserText("Zip Code:"), 10, &BhsNewAccountForm::zipCode, "Zipcode", true},
    {"PhoneEdit", UserText("Phone#:"), 50, &BhsNewAccountForm::phone, "phone", true},
    {"EmailEdit", UserText("Email:"), 255, &BhsNewAccountForm::email, "email", true},
    {"FTPEdit", UserText("FTP Site:"), 255, &BhsNewAccountForm::ftpSite, "FTPSite", false},
    {"WebEdit", UserText("Web Site:"), 255, &BhsNewAccountForm::webSite, "WebSite", false},
}};

// The fields as the dialog opens, from the company profile.
[[nodiscard]] BhsNewAccountForm NewAccountForm(const CompanyInfo& company);
// Every field but Address2, FTP Site and Web Site holds something.
[[nodiscard]] bool CheckFields(const BhsNewAccountForm& form);
// An empty Address2 becomes one space, an empty FTP or Web Site "none".
void FillOptionalFields(BhsNewAccountForm& form);
// application/x-www-form-urlencoded: letters, digits and "*-._" kept, a space "+", every
// other byte "%XX".
[[nodiscard]] std::string FormEncode(std::string_view value);
// The POST body: key=value pairs joined by "&", ending in the submit button's pair.
[[nodiscard]] std::string NewAccountBody(const BhsNewAccountForm& form);

}  // namespace tavrisk
