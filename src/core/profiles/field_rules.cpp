/*
 * Holds one table of input rules for the application profile and one for the company profile, and
 * answers from them: the rule of a key, the key filter of a form field, the verdict on a whole
 * value, and the fields an edit changed. The public functions only pick a table or take a rule and
 * hand over to templates shared by both profiles. A value is checked against a rule the caller
 * passes in, so the rule is looked up first. Nothing is stored in a profile here: a check returns
 * the text to store or a refusal.
 */
#include "profiles/field_rules.hpp"

#include <algorithm>
#include <array>
#include <type_traits>

#include "common/cp1252.hpp"
#include "common/text_file.hpp"
#include "common/text_utils.hpp"

namespace tavrisk {

namespace {

// Day, month and year hold two digits each. A four-digit year is still accepted as a whole value
// because Check shortens it before it measures the length.
constexpr std::size_t kDateFieldLimit = 2;
constexpr const char* kSetByList = "the application's name: it is chosen from the list";

using A = AppInfo;
// The rows fill FieldRule by position, so nullptr, 0 and {} stand in for members skipped before a
// later one, and reordering the struct would shift their meaning. Each row sets either the
// one-line member or the several-lines member, not both. Keep the array size equal to the rows: a
// size too large would leave rows with a null key, which the key search would then compare. The
// choices are spans that borrow the arrays of app_info.hpp.
const std::array<AppFieldRule, 42> kAppRules = {{
    {"CONAME", "the company, one of the company list", &A::CONAME},
    {"FILENAME", "the archive file name", &A::FILENAME, nullptr, KeyFilter::None,
     kArchiveNameLimit},
    {"NAME", "the application name", &A::NAME, nullptr, KeyFilter::NoKeys, 0, {}, kSetByList},
    {"8CHAR", "the eight-character name (letters, digits, - and _)", &A::CHAR8, nullptr,
     KeyFilter::None, kChar8NameLimit},
    {"VERSION", "the version", &A::VERSION},
    {"DAY", "the release day", &A::DAY, nullptr, KeyFilter::DigitsOnly, kDateFieldLimit},
    {"MONTH", "the release month", &A::MONTH, nullptr, KeyFilter::DigitsOnly, kDateFieldLimit},
    {"YEAR", "the release year (its last two digits)", &A::YEAR, nullptr, KeyFilter::DigitsOnly,
     kDateFieldLimit},
    {"PLATFORM", "the platform", &A::PLATFORM, nullptr, KeyFilter::NoKeys, 0, kPlatformChoices},
    {"DSTATUS", "submitted by", &A::DSTATUS, nullptr, KeyFilter::NoKeys, 0, kSubmittedByChoices},
    {"SIZE32", "the 32-bit file size in bytes", &A::SIZE32, nullptr, KeyFilter::DigitsOnly},
    {"INSTSIZE32", "the 32-bit installed size in bytes", &A::INSTSIZE32, nullptr,
     KeyFilter::DigitsOnly},
    {"SIZE16", "the 16-bit file size in bytes", &A::SIZE16, nullptr, KeyFilter::DigitsOnly},
    {"INSTSIZE16", "the 16-bit installed size in bytes", &A::INSTSIZE16, nullptr,
     KeyFilter::DigitsOnly},
    {"PRICE", "the price in US dollars (0.00 for free programs)", &A::PRICE, nullptr,
     KeyFilter::Price},
    {"STATUS", "the status", &A::STATUS, nullptr, KeyFilter::NoKeys, 0, kStatusChoices},
    {"EVAL", "the evaluation period", &A::EVAL},
    {"XDATE", "the expiration date (day-month-year)", &A::XDATE},
    {"XDAYS", "expires after so many days", &A::XDAYS},
    {"installer", "the install/uninstall support", &A::installer, nullptr, KeyFilter::NoKeys, 0,
     kInstallerChoices},
    {"APPURL", "the information page address", &A::APPURL, nullptr, KeyFilter::NoSpace},
    {"DL1_32", "the 32-bit download address 1", &A::DL1_32, nullptr, KeyFilter::NoSpace},
    {"DL2_32", "the 32-bit download address 2", &A::DL2_32, nullptr, KeyFilter::NoSpace},
    {"DL3_32", "the 32-bit download address 3", &A::DL3_32, nullptr, KeyFilter::NoSpace},
    {"DL4_32", "the 32-bit download address 4", &A::DL4_32, nullptr, KeyFilter::NoSpace},
    {"DL1_16", "the 16-bit download address 1", &A::DL1_16, nullptr, KeyFilter::NoSpace},
    {"DL2_16", "the 16-bit download address 2", &A::DL2_16, nullptr, KeyFilter::NoSpace},
    {"DL3_16", "the 16-bit download address 3", &A::DL3_16, nullptr, KeyFilter::NoSpace},
    {"DL4_16", "the 16-bit download address 4", &A::DL4_16, nullptr, KeyFilter::NoSpace},
    {"SHOT", "the screenshot address", &A::SHOT, nullptr, KeyFilter::NoSpace},
    {"GIF", "the GIF icon address", &A::GIF, nullptr, KeyFilter::NoSpace},
    {"ICO", "the ICO icon address", &A::ICO, nullptr, KeyFilter::NoSpace},
    {"PATH", "the archive's local path", &A::PATH},
    {"ICOPATH", "the ICO icon's local path", &A::ICOPATH},
    {"GIFPATH", "the GIF icon's local path", &A::GIFPATH},
    {"SCREENPATH", "the screenshot's local path", &A::SCREENPATH},
    {"OTHERPATH", "the other file's local path", &A::OTHERPATH},
    {"SHORTDESC", "the short description", &A::SHORTDESC, nullptr, KeyFilter::NoDollar,
     kShortDescriptionLimit},
    {"SPECREQ", "the special requirements", &A::SPECREQ},
    {"OSSUPPORT",
     "the operating systems as a PAD file lists them (pad-export writes them while PLATFORM is "
     "the choice they give)",
     &A::OSSUPPORT},
    {"LONGDESC", "the long description (several lines)", nullptr, &A::LONGDESC,
     KeyFilter::NoDollar},
    {"NOTES", "the notes to the reviewer (several lines)", nullptr, &A::NOTES, KeyFilter::NoDollar},
}};

using C = CompanyInfo;
// Same layout as the application's rows. The key filter and the reason a field is set elsewhere
// are independent: BHSID filters no keys, yet a whole value given for it is refused.
const std::array<CompanyFieldRule, 14> kCompanyRules = {{
    {"CONAME",
     "the company name",
     &C::CONAME,
     nullptr,
     KeyFilter::NoKeys,
     0,
     {},
     "the company's name: it is chosen from the list"},
    {"BHSID",
     "the BHS account ID",
     &C::BHSID,
     nullptr,
     KeyFilter::None,
     0,
     {},
     "the BHS account ID: it is obtained from the site"},
    {"CONTACT", "the contact name", &C::CONTACT},
    {"CTITLE", "the contact title", &C::CTITLE},
    {"CEMAIL", "the contact e-mail", &C::CEMAIL},
    {"CPHONE", "the contact telephone", &C::CPHONE},
    {"CFAX", "the contact fax", &C::CFAX},
    {"CADDR", "the contact address", &C::CADDR},
    {"CCITY", "the contact city", &C::CCITY},
    {"CSTATE", "the contact state or province", &C::CSTATE},
    {"CZIP", "the postal code", &C::CZIP},
    {"CCOUNTRY", "the contact country (two letters)", &C::CCOUNTRY},
    {"CURL", "the company home page", &C::CURL, nullptr, KeyFilter::NoSpace},
    {"CCMAIL", "the company e-mail (sales)", &C::CCMAIL, nullptr, KeyFilter::NoSpace},
}};

// The pointer found leads into one of the constant tables, so it stays valid and the caller must
// not free it.
template <class Rule>
const Rule* FindRule(std::span<const Rule> rules, std::string_view key) {
  for (const Rule& rule : rules)
    if (EqualsIgnoreCase(rule.key, key)) return &rule;
  return nullptr;
}

// The slot says which member pointer of the rule to compare, the one-line or the several-lines
// one, so one search serves both kinds of field. Rows of the other kind hold nullptr there and
// cannot match a real field. A field without a row gets no filter.
template <class Rule, class Member>
KeyFilter FilterOf(std::span<const Rule> rules, Member Rule::*slot, const auto& member) {
  for (const Rule& rule : rules)
    if (rule.*slot == member) return rule.filter;
  return KeyFilter::None;
}

std::string Quoted(std::string_view text) {
  return "\"" + std::string(text) + "\"";
}

// The tests run in a fixed order, and the first that fails decides the message. The result's text
// and lines are filled only once a value is accepted, so a refusal comes back with both empty.
template <class Info>
CheckedValue Check(const FieldRule<Info>& rule, std::string_view value) {
  CheckedValue out;
  const std::string prefix = std::string(rule.key) + ": ";
  const auto refuse = [&](const std::string& why) {
    out.refusal = prefix + why;
    return out;
  };
  // Comes first because such a field refuses every value, even the one it already holds.
  if (rule.setBy) return refuse("is " + std::string(rule.setBy) + ", not set here");
  if (rule.lines) {
    // The size is tested before the text is searched or split. The limit itself is still accepted:
    // 262144 bytes pass, 262145 are refused.
    if (value.size() > kMaxDescriptionBytes)
      return refuse(std::to_string(value.size()) + " bytes; " + rule.meaning + " holds at most " +
                    std::to_string(kMaxDescriptionBytes));
    if (rule.filter == KeyFilter::NoDollar && value.find('$') != std::string_view::npos)
      return refuse("holds \"$\", which " + std::string(rule.meaning) + " cannot hold");
    out.lines = SplitLines(std::string(value));
    return out;
  }
  std::string text(value);
  // The data file keeps a one-line field on a single line, so a break is refused before any other
  // rule looks at the text.
  if (text.find_first_of("\r\n") != std::string::npos)
    return refuse("holds a line break; " + std::string(rule.meaning) + " is one line");
  if (!rule.choices.empty()) {
    // Letter case is ignored in the comparison, but the list's own spelling is stored: "freeware"
    // becomes "Freeware". An empty value matches no choice and is refused.
    const auto choice = std::find_if(rule.choices.begin(), rule.choices.end(),
                                     [&](const char* c) { return EqualsIgnoreCase(c, text); });
    if (choice != rule.choices.end()) {
      out.text = *choice;
      return out;
    }
    std::string list;
    for (const char* c : rule.choices) list += (list.empty() ? "" : ", ") + std::string(c);
    return refuse(Quoted(text) + " is not one of the choices: " + list);
  }
  switch (rule.filter) {
    case KeyFilter::DigitsOnly:
      // An empty value has no wrong character and passes, so a number field can be cleared.
      if (text.find_first_not_of("0123456789") != std::string::npos)
        return refuse(Quoted(text) + " is not a number; " + rule.meaning + " holds digits only");
      break;
    case KeyFilter::NoSpace:
      if (text.find(' ') != std::string::npos)
        return refuse(Quoted(text) + " holds a blank, which " + rule.meaning + " cannot hold");
      break;
    case KeyFilter::NoDollar:
    case KeyFilter::Price:
      if (text.find('$') != std::string::npos)
        return refuse(Quoted(text) + " holds \"$\", which " + rule.meaning + " cannot hold");
      break;
    // In the present tables a NoKeys field has either choices or a reason it is set elsewhere, so
    // it has been answered before this point.
    case KeyFilter::None:
    case KeyFilter::NoKeys:
      break;
  }
  // Must come before the length test: "1999" becomes "99" and fits the limit of 2, while "199"
  // stays as it is and is refused as 3 characters. The compile-time test is needed because a
  // company rule's field pointer has another type and cannot be compared with this one.
  if constexpr (std::is_same_v<Info, AppInfo>) {
    if (rule.field == &AppInfo::YEAR) text = StoredYear(std::move(text));
  }
  // Counts bytes. A 17-byte FILENAME is refused with "FILENAME: 17 characters would be cut; the
  // archive file name holds 16".
  if (rule.maxLength != 0 && text.size() > rule.maxLength)
    return refuse(std::to_string(text.size()) + " characters would be cut; " + rule.meaning +
                  " holds " + std::to_string(rule.maxLength));
  // Follows the length test because the name check does not look at length. The lower-case form it
  // returns is what gets stored: "MyApp" becomes "myapp".
  if constexpr (std::is_same_v<Info, AppInfo>) {
    if (rule.field == &AppInfo::CHAR8) {
      const auto checked = CheckChar8Name(text);
      if (!checked) return refuse(Quoted(text) + ": " + kChar8Message);
      text = *checked;
    }
  }
  out.text = std::move(text);
  return out;
}

std::string Shown(const std::string& value) {
  return value.empty() ? "(empty)" : value;
}

std::string LineCount(std::size_t lines) {
  return std::to_string(lines) + (lines == 1 ? " line" : " lines");
}

// Walks the rules rather than the structs, so a profile member without a row would change
// unreported. Fields set elsewhere are compared like the others.
template <class Info>
std::vector<FieldChange> Changes(std::span<const FieldRule<Info>> rules, const Info& before,
                                 const Info& after) {
  std::vector<FieldChange> changes;
  for (const FieldRule<Info>& rule : rules) {
    // The null test guards the access: the pointer is null in a several-lines rule, and reading
    // through it would be undefined.
    if (rule.field && before.*rule.field != after.*rule.field)
      changes.push_back({rule.key, Shown(before.*rule.field), Shown(after.*rule.field)});
    // Only line counts are shown, so a changed text with the same count needs the suffix to
    // differ: "3 lines" becomes "3 lines (another text)".
    if (rule.lines && before.*rule.lines != after.*rule.lines)
      changes.push_back(
          {rule.key, LineCount((before.*rule.lines).size()),
           LineCount((after.*rule.lines).size()) +
               ((before.*rule.lines).size() == (after.*rule.lines).size() ? " (another text)"
                                                                          : "")});
  }
  return changes;
}

}  // namespace

std::vector<FieldChange> DescribeAppChanges(const AppInfo& before, const AppInfo& after) {
  return Changes(AppFieldRules(), before, after);
}

std::vector<FieldChange> DescribeCompanyChanges(const CompanyInfo& before,
                                                const CompanyInfo& after) {
  return Changes(CompanyFieldRules(), before, after);
}

std::span<const AppFieldRule> AppFieldRules() {
  return kAppRules;
}

std::span<const CompanyFieldRule> CompanyFieldRules() {
  return kCompanyRules;
}

// Test the result for nullptr before handing it to CheckAppValue, which takes a reference.
const AppFieldRule* FindAppFieldRule(std::string_view key) {
  return FindRule(AppFieldRules(), key);
}

const CompanyFieldRule* FindCompanyFieldRule(std::string_view key) {
  return FindRule(CompanyFieldRules(), key);
}

KeyFilter AppFieldFilter(std::string AppInfo::*field) {
  return FilterOf(AppFieldRules(), &AppFieldRule::field, field);
}

KeyFilter AppLinesFilter(std::vector<std::string> AppInfo::*lines) {
  return FilterOf(AppFieldRules(), &AppFieldRule::lines, lines);
}

KeyFilter CompanyFieldFilter(std::string CompanyInfo::*field) {
  return FilterOf(CompanyFieldRules(), &CompanyFieldRule::field, field);
}

CheckedValue CheckAppValue(const AppFieldRule& rule, std::string_view value) {
  return Check(rule, value);
}

CheckedValue CheckCompanyValue(const CompanyFieldRule& rule, std::string_view value) {
  return Check(rule, value);
}

}  // namespace tavrisk
