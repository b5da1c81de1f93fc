#pragma once
// What a script expansion reads at the moment of each call: the profiles as the user sees
// them (unsaved edits included), the row being posted, and the clock.

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "common/clock.hpp"
#include "engines/site_row.hpp"
#include "profiles/app_info.hpp"
#include "profiles/company_info.hpp"

namespace tavrisk {

// The row of a live expansion does not exist.
class NoCurrentRow : public std::runtime_error {
 public:
  NoCurrentRow() : std::runtime_error("No site-list row is being posted.") {}
};

class ScriptInputs {
 public:
  virtual ~ScriptInputs() = default;
  [[nodiscard]] virtual const CompanyInfo& Company() const = 0;
  [[nodiscard]] virtual const AppInfo& App() const = 0;
  // The site-list row being posted; throws NoCurrentRow when there is none.
  [[nodiscard]] virtual const SiteRow& CurrentRow() const = 0;
  [[nodiscard]] virtual const Clock& Time() const = 0;
  // A hidden field of the site's form page, for %FORM:name%: nullptr when the page holds no
  // such field (or no page was fetched).
  [[nodiscard]] virtual const std::string* FormField(std::string_view /*name*/) const {
    return nullptr;
  }
  // What only a run knows of its site: %SITEUSER% and %SITEPASSWORD% (the publisher's account
  // at the site), %CAPTCHA% (the text of the form page's picture). nullptr when it is not
  // known (outside a run, or not yet).
  [[nodiscard]] virtual const std::string* RunValue(std::string_view /*name*/) const {
    return nullptr;
  }
};

// The names RunValue answers.
inline constexpr std::string_view kSiteUserVariable = "SITEUSER";
inline constexpr std::string_view kSitePasswordVariable = "SITEPASSWORD";
inline constexpr std::string_view kCaptchaVariable = "CAPTCHA";
// What a password shows as wherever it is written down: previews, step pages.
inline constexpr std::string_view kPasswordMask = "********";

// The profiles and clock of other inputs, with a row of its own: the row a run posts, or
// the row a command names.
class RowScriptInputs final : public ScriptInputs {
 public:
  RowScriptInputs(const ScriptInputs& profiles, SiteRow row)
      : profiles_(profiles), row_(std::move(row)) {}
  [[nodiscard]] const CompanyInfo& Company() const override { return profiles_.Company(); }
  [[nodiscard]] const AppInfo& App() const override { return profiles_.App(); }
  [[nodiscard]] const SiteRow& CurrentRow() const override { return row_; }
  [[nodiscard]] const Clock& Time() const override { return profiles_.Time(); }
  [[nodiscard]] const std::string* FormField(std::string_view name) const override {
    if (formFieldsUnknown_) return &kUnknownFormField;
    const auto found = formFields_.find(std::string(name));
    return found == formFields_.end() ? nullptr : &found->second;
  }
  [[nodiscard]] const std::string* RunValue(std::string_view name) const override {
    const int at = name == kSiteUserVariable       ? 0
                   : name == kSitePasswordVariable ? 1
                   : name == kCaptchaVariable      ? 2
                                                   : -1;
    if (at < 0 || !known_[at]) return nullptr;
    if (at == 1 && maskPassword_) return &kMasked;
    return formEncoded_ ? &encoded_[at] : &plain_[at];
  }
  // The publisher's account at the row's site.
  void SetAccount(std::string user, std::string password) {
    Keep(0, std::move(user));
    Keep(1, std::move(password));
  }
  // While on: %SITEPASSWORD% gives "********" (what a page or a preview writes down).
  void MaskPassword(bool on) { maskPassword_ = on; }
  // The text of the form page's picture, as the user read it.
  void SetCaptcha(std::string text) { Keep(2, std::move(text)); }
  // While on, the account and the picture's text come percent-encoded, as a form sends them
  // in an urlencoded post (a password may hold "&", "=", "+" or "%").
  void FormEncodeRunValues(bool on) { formEncoded_ = on; }
  ~RowScriptInputs() override;
  RowScriptInputs(const RowScriptInputs&) = delete;
  RowScriptInputs& operator=(const RowScriptInputs&) = delete;
  // The hidden fields of the form page the row's HTTP step fetched.
  void SetFormFields(std::map<std::string, std::string> fields) {
    formFields_ = std::move(fields);
    formFieldsUnknown_ = false;
  }
  // A preview fetches no page: every field reads as a placeholder.
  void SetFormFieldsUnknown() { formFieldsUnknown_ = true; }
  static inline const std::string kUnknownFormField = "(from the form page)";

 private:
  const ScriptInputs& profiles_;
  SiteRow row_;
  std::map<std::string, std::string> formFields_;
  bool formFieldsUnknown_ = false;
  void Keep(int at, std::string value);  // at: 0 the user, 1 the password, 2 the picture's text
  static inline const std::string kMasked{kPasswordMask};
  // The account's user and password and the picture's text: as given, and encoded.
  std::string plain_[3];
  std::string encoded_[3];
  bool known_[3] = {};
  bool maskPassword_ = false;
  bool formEncoded_ = false;
};

}  // namespace tavrisk
