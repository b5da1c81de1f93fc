// Script expansion: every %NAME% of a script becomes the value of its variable, read from the
// current profiles, site engine, site-list row and clock at the moment of the call.

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "common/text_utils.hpp"
#include "engines/eng_build.hpp"

namespace tavrisk {

namespace {

// Serves twice: as the value a category takes when the site wants none, and as the error text when
// a category cannot be resolved.
constexpr std::string_view kUnknownCategory = "%UNKNOWN%";
// Tested before the variable table is searched; what follows the prefix is the field's name, so
// "FORM:email" asks the inputs for "email".
constexpr std::string_view kFormPrefix = "FORM:";

// What a resolver may read during one expansion. It holds references only, so the inputs and the
// engine must outlive the call that builds it.
struct ExpandContext {
  const ScriptInputs& inputs;
  const SiteEngine& engine;
  ExpandMode mode;
};

// Puts the variable's value into `value` (reusing its buffer); false when the value cannot be
// resolved, which only a category can fail.
using Resolver = bool (*)(const ExpandContext&, std::string& value);

// A plain function pointer keeps the whole table constexpr, which lets its order be checked at
// compile time.
struct Variable {
  std::string_view name;
  Resolver resolve;
};

// The field is a template argument, so each instantiation is a function of its own with the
// Resolver signature and can stand in the table without further data.
template <std::string CompanyInfo::*Field>
bool CompanyField(const ExpandContext& c, std::string& value) {
  value.assign(c.inputs.Company().*Field);
  return true;
}

template <std::string AppInfo::*Field>
bool AppField(const ExpandContext& c, std::string& value) {
  value.assign(c.inputs.App().*Field);
  return true;
}

// The 32-bit field, or the 16-bit one when the 32-bit text is empty.
template <std::string AppInfo::*Field, std::string AppInfo::*Fallback>
bool AppFieldOr(const ExpandContext& c, std::string& value) {
  const AppInfo& app = c.inputs.App();
  value.assign((app.*Field).empty() ? app.*Fallback : app.*Field);
  return true;
}

// Format 2 converts to kilobytes and 3 to megabytes; 1 and any other number leave the profile's
// text as it is.
std::string InByteFormat(const std::string& bytes, int format) {
  switch (format) {
    case 2:
      return BytesToKilobytes(bytes);
    case 3:
      return BytesToMegabytes(bytes);
    default:
      return bytes;
  }
}

// With one argument the fallback is the field itself, so an empty size stays empty before
// conversion. With two, an empty 32-bit size takes the 16-bit one, and the conversion applies to
// whichever was chosen.
template <std::string AppInfo::*Field, std::string AppInfo::*Fallback = Field>
bool AppSize(const ExpandContext& c, std::string& value) {
  const AppInfo& app = c.inputs.App();
  const std::string& bytes = (app.*Field).empty() ? app.*Fallback : app.*Field;
  value = InByteFormat(bytes, c.engine.BYTE_FORMAT);
  return true;
}

// The site's word for one of a field's fixed choices; the profile's own text when it is not
// one of them or the site left that word empty.
template <std::string AppInfo::*Field, const auto& Choices, std::size_t FirstTranslation>
bool Translated(const ExpandContext& c, std::string& value) {
  const std::string& text = c.inputs.App().*Field;
  for (std::size_t i = 0; i < Choices.size(); ++i) {
    if (text != Choices[i]) continue;
    // Choices and translations run in parallel: the second status choice has i = 1 and reads
    // translations[8 + 1]. Reordering either list without the other would give the site a wrong
    // word.
    const std::string& word = c.engine.translations[FirstTranslation + i];
    value.assign(word.empty() ? text : word);
    return true;
  }
  value.assign(text);
  return true;
}

template <std::vector<std::string> AppInfo::*Field>
bool AppLines(const ExpandContext& c, std::string& value) {
  // The buffer still holds the previous variable's value, and the loop only appends.
  value.clear();
  const auto& lines = c.inputs.App().*Field;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // The separator goes before every line but the first, so the value has no line end of its own
    // and the script decides what follows it.
    if (i > 0) value += "\r\n";
    value += lines[i];
  }
  return true;
}

// One line of a file list: the archive name padded to 16 columns, then the short description.
// "MYAPP" gives "MYAPP.zip" and seven spaces; a name of twelve or more characters fills the
// columns, and the description follows without a gap.
bool FileListLine(const ExpandContext& c, std::string& value) {
  const AppInfo& app = c.inputs.App();
  value.assign(app.CHAR8);
  value += ".zip";
  if (value.size() < 16) value.append(16 - value.size(), ' ');
  value += app.SHORTDESC;
  return true;
}

bool SpecialRequirements(const ExpandContext& c, std::string& value) {
  value.assign(c.inputs.App().SPECREQ);
  return true;
}

bool SiteName(const ExpandContext& c, std::string& value) {
  value.assign(c.engine.name);
  return true;
}

// Shared by both category variables. False makes the whole expansion fail, so it is kept for a
// category that is really needed and absent.
bool Category(const ExpandContext& c, const std::vector<std::string>& list, bool used,
              const std::string SiteRow::*rowField, std::string& value) {
  // A check takes the first category of the list as a sample, whether or not the site uses
  // categories, and never looks at the current row. Only an empty list fails it.
  if (c.mode == ExpandMode::Check) {
    if (list.empty()) return false;
    value = TEngBuild::CategoryValue(list.front());
    return true;
  }
  // A site that takes no category gets a placeholder, which is not a failure.
  if (list.empty() || !used) {
    value.assign(kUnknownCategory);
    return true;
  }
  const std::string& wanted = c.inputs.CurrentRow().*rowField;
  // An empty text would be found in every line and so pick the first category; it has to count as
  // not found.
  const auto line = wanted.empty()
                        ? list.end()
                        : std::find_if(list.begin(), list.end(), [&wanted](const std::string& l) {
                            // The row's text may match any part of the line, the value or the
                            // displayed name, and the first matching line wins, so the order of
                            // the list matters.
                            return l.find(wanted) != std::string::npos;
                          });
  // A category that is not in the list goes out as the row has it.
  if (line != list.end())
    value = TEngBuild::CategoryValue(*line);
  else
    value.assign(wanted);
  // Only an empty row field leads to false here: a matched line has a non-empty value, and an
  // unmatched text is itself the value.
  return !value.empty();
}

bool SiteCategory1(const ExpandContext& c, std::string& value) {
  return Category(c, c.engine.cat1, c.engine.USE_CAT1, &SiteRow::Category1, value);
}

bool SiteCategory2(const ExpandContext& c, std::string& value) {
  return Category(c, c.engine.cat2, c.engine.USE_CAT2, &SiteRow::Category2, value);
}

bool CurrentDate(const ExpandContext& c, std::string& value) {
  const Clock& clock = c.inputs.Time();
  value = clock.ShortDate(clock.Now());
  return true;
}

bool CurrentTime(const ExpandContext& c, std::string& value) {
  const Clock& clock = c.inputs.Time();
  value = clock.LongTime(clock.Now());
  return true;
}

// Plain numbers without leading zeros: minute 5 gives "5", not "05".
template <int DateTime::*Part>
bool ClockPart(const ExpandContext& c, std::string& value) {
  value = std::to_string(c.inputs.Time().Now().*Part);
  return true;
}

// Translation indexes of the first choice of each translated field (see kTranslationKeys).
constexpr std::size_t kPlatformWords = 0;
// The starts leave indexes 0 to 3 for the platform, 4 to 7 for the submitter, 8 to 13 for the
// status and 14 onwards for the installer. They must move together with the translation keys.
constexpr std::size_t kSubmittedByWords = 4;
constexpr std::size_t kStatusWords = 8;
constexpr std::size_t kInstallerWords = 14;

// Sorted by name for binary search; the names are compared byte for byte.
constexpr std::array kVariables = {
    Variable{"8PLUS3", &AppField<&AppInfo::CHAR8>},
    Variable{"APP16DL1", &AppField<&AppInfo::DL1_16>},
    Variable{"APP16DL2", &AppField<&AppInfo::DL2_16>},
    Variable{"APP16DL3", &AppField<&AppInfo::DL3_16>},
    Variable{"APP16DL4", &AppField<&AppInfo::DL4_16>},
    Variable{"APP32DL1", &AppFieldOr<&AppInfo::DL1_32, &AppInfo::DL1_16>},
    Variable{"APP32DL2", &AppFieldOr<&AppInfo::DL2_32, &AppInfo::DL2_16>},
    Variable{"APP32DL3", &AppFieldOr<&AppInfo::DL3_32, &AppInfo::DL3_16>},
    Variable{"APP32DL4", &AppFieldOr<&AppInfo::DL4_32, &AppInfo::DL4_16>},
    Variable{"APPDAY", &AppField<&AppInfo::DAY>},
    Variable{"APPEVAL", &AppField<&AppInfo::EVAL>},
    Variable{"APPEXPAFTER", &AppField<&AppInfo::XDAYS>},
    Variable{"APPEXPDATE", &AppField<&AppInfo::XDATE>},
    Variable{"APPFILENAME", &AppField<&AppInfo::FILENAME>},
    Variable{"APPICONGIF", &AppField<&AppInfo::GIF>},
    Variable{"APPICONICO", &AppField<&AppInfo::ICO>},
    Variable{"APPINSTALL", &Translated<&AppInfo::installer, kInstallerChoices, kInstallerWords>},
    Variable{"APPINSTSIZE16", &AppSize<&AppInfo::INSTSIZE16>},
    Variable{"APPINSTSIZE32", &AppSize<&AppInfo::INSTSIZE32, &AppInfo::INSTSIZE16>},
    Variable{"APPLOCALPATH", &AppField<&AppInfo::PATH>},
    Variable{"APPLONGDESC", &AppLines<&AppInfo::LONGDESC>},
    Variable{"APPMONTH", &AppField<&AppInfo::MONTH>},
    Variable{"APPNAME", &AppField<&AppInfo::NAME>},
    Variable{"APPNOTES", &AppLines<&AppInfo::NOTES>},
    Variable{"APPPLAT", &Translated<&AppInfo::PLATFORM, kPlatformChoices, kPlatformWords>},
    Variable{"APPPRICE", &AppField<&AppInfo::PRICE>},
    Variable{"APPREQ", &SpecialRequirements},
    Variable{"APPSCREEN", &AppField<&AppInfo::SHOT>},
    Variable{"APPSHORTDESC", &AppField<&AppInfo::SHORTDESC>},
    Variable{"APPSIZE16", &AppSize<&AppInfo::SIZE16>},
    Variable{"APPSIZE32", &AppSize<&AppInfo::SIZE32, &AppInfo::SIZE16>},
    Variable{"APPSTATUS", &Translated<&AppInfo::STATUS, kStatusChoices, kStatusWords>},
    Variable{"APPSUBMITBY", &Translated<&AppInfo::DSTATUS, kSubmittedByChoices, kSubmittedByWords>},
    Variable{"APPURL", &AppField<&AppInfo::APPURL>},
    Variable{"APPVERSION", &AppField<&AppInfo::VERSION>},
    Variable{"APPYEAR", &AppField<&AppInfo::YEAR>},
    Variable{"BHSID", &CompanyField<&CompanyInfo::BHSID>},
    Variable{"COMPMAIL", &CompanyField<&CompanyInfo::CCMAIL>},
    Variable{"COMPNAME", &CompanyField<&CompanyInfo::CONAME>},
    Variable{"COMPURL", &CompanyField<&CompanyInfo::CURL>},
    Variable{"CONTADDR", &CompanyField<&CompanyInfo::CADDR>},
    Variable{"CONTCITY", &CompanyField<&CompanyInfo::CCITY>},
    Variable{"CONTCOUNTRY", &CompanyField<&CompanyInfo::CCOUNTRY>},
    Variable{"CONTEMAIL", &CompanyField<&CompanyInfo::CEMAIL>},
    Variable{"CONTFAX", &CompanyField<&CompanyInfo::CFAX>},
    Variable{"CONTNAME", &CompanyField<&CompanyInfo::CONTACT>},
    Variable{"CONTPHONE", &CompanyField<&CompanyInfo::CPHONE>},
    Variable{"CONTSTATE", &CompanyField<&CompanyInfo::CSTATE>},
    Variable{"CONTTITLE", &CompanyField<&CompanyInfo::CTITLE>},
    Variable{"CONTZIP", &CompanyField<&CompanyInfo::CZIP>},
    Variable{"CURDATE", &CurrentDate},
    Variable{"CURDATE_DAY", &ClockPart<&DateTime::day>},
    Variable{"CURDATE_MONTH", &ClockPart<&DateTime::month>},
    Variable{"CURDATE_YEAR", &ClockPart<&DateTime::year>},
    Variable{"CURTIME", &CurrentTime},
    Variable{"CURTIME_HRS", &ClockPart<&DateTime::hour>},
    Variable{"CURTIME_MIN", &ClockPart<&DateTime::minute>},
    Variable{"FBBSDESC", &FileListLine},
    Variable{"SITECAT1", &SiteCategory1},
    Variable{"SITECAT2", &SiteCategory2},
    Variable{"SITENAME", &SiteName},
};

// A variable added or removed has to be counted here as well.
static_assert(kVariables.size() == 61);
// The binary search relies on this order. Digits sort before letters, and a name before its own
// extensions: "CURDATE" before "CURDATE_DAY".
static_assert(std::is_sorted(kVariables.begin(), kVariables.end(),
                             [](const Variable& a, const Variable& b) { return a.name < b.name; }));
// The order check lets equal neighbours pass. In a sorted table duplicates are always adjacent, so
// comparing neighbours finds them all.
static_assert(std::adjacent_find(kVariables.begin(), kVariables.end(),
                                 [](const Variable& a, const Variable& b) {
                                   return a.name == b.name;
                                 }) == kVariables.end());

// The search yields the first name not below the wanted one, so equality must still be tested:
// "APPX" lands on "APPYEAR" and is unknown. Case counts, and the empty name of "%%" is unknown
// too.
const Variable* FindVariable(std::string_view name) {
  const auto it =
      std::lower_bound(kVariables.begin(), kVariables.end(), name,
                       [](const Variable& v, std::string_view wanted) { return v.name < wanted; });
  return it != kVariables.end() && it->name == name ? &*it : nullptr;
}

// Every "&" of a value goes out as "%26", whatever kind of script it lands in.
void AppendValue(std::string& out, std::string_view value) {
  // "a&b&c" becomes "a%26b%26c". The signs added here are not taken for variables, because the
  // expansion scans the script and never its own output.
  for (auto amp = value.find('&'); amp != std::string_view::npos; amp = value.find('&')) {
    out.append(value.substr(0, amp));
    out += "%26";
    value.remove_prefix(amp + 1);
  }
  out.append(value);
}

}  // namespace

// The shorter overloads fill in the builder's own inputs and engine; the last one does the work
// and reads no member of the builder.
ScriptExpansion TEngBuild::ExpandScript(std::string_view text, ExpandMode mode) const {
  return ExpandScript(text, mode, inputs_);
}

ScriptExpansion TEngBuild::ExpandScript(std::string_view text, ExpandMode mode,
                                        const ScriptInputs& inputs) const {
  return ExpandScript(text, mode, inputs, engine_);
}

ScriptExpansion TEngBuild::ExpandScript(std::string_view text, ExpandMode mode,
                                        const ScriptInputs& inputs, const SiteEngine& engine) {
  ScriptExpansion result;
  // A failure gives back the script as written, not the part expanded so far. The error text may
  // point into the script, which stays untouched while the result is overwritten.
  const auto fail = [&](std::string_view errorText) {
    result.text.assign(text);
    result.scriptError = true;
    result.scriptErrorText.assign(errorText);
    return result;
  };
  if (text.find('%') == std::string_view::npos) {
    result.text.assign(text);
    return result;
  }

  const ExpandContext context{inputs, engine, mode};
  std::string& out = result.text;
  out.reserve(text.size() + text.size() / 2);
  // One buffer for all variables, so a resolver must replace its content and not add to it.
  std::string value;
  std::string_view rest = text;
  while (true) {
    // A sign is always found: the early return above covers the first round, and each later round
    // starts only after another sign was seen.
    const auto open = rest.find('%');
    if (open > 0) {
      out.append(rest.substr(0, open));
      rest.remove_prefix(open);
      // A sign that ends the text right after literal text is kept as it stands.
      if (rest.size() == 1) {
        out += '%';
        return result;
      }
    }
    rest.remove_prefix(1);
    const auto close = rest.find('%');
    // An opening sign without a partner fails with an empty error text, as there is no name to
    // report.
    if (close == std::string_view::npos) return fail({});
    const std::string_view name = rest.substr(0, close);
    // A hidden field of the site's form page (known only once the run has fetched the page),
    // and what only the run knows of the site: the account, the picture's text.
    const bool isFormField = name.starts_with(kFormPrefix);
    if (isFormField || name == kSiteUserVariable || name == kSitePasswordVariable ||
        name == kCaptchaVariable) {
      const std::string* known =
          isFormField ? inputs.FormField(name.substr(kFormPrefix.size())) : inputs.RunValue(name);
      // A live run must not send a variable nobody has a value for, so it fails and names it.
      if (mode == ExpandMode::Live && known == nullptr) return fail(name);
      // A check (Test Script, the engine checker) shows the variable as written.
      if (known == nullptr) {
        out.append("%").append(name).append("%");
      } else {
        // Run values get the same "&" treatment as table values; literal script text is copied
        // unchanged.
        AppendValue(out, *known);
      }
      rest.remove_prefix(close + 1);
      // With no sign left the remainder is literal text and ends the expansion; going round again
      // would break the rule that a round starts with a sign ahead.
      if (rest.find('%') == std::string_view::npos) {
        out.append(rest);
        return result;
      }
      continue;
    }
    const Variable* variable = FindVariable(name);
    if (variable == nullptr) return fail(name);
    // Only the category resolvers return false, so a fixed error text is enough.
    if (!variable->resolve(context, value)) return fail(kUnknownCategory);
    AppendValue(out, value);
    rest.remove_prefix(close + 1);
    if (rest.find('%') == std::string_view::npos) {
      out.append(rest);
      return result;
    }
  }
}

// The part of a category line before the marker is what a script sends: `12">Games` gives "12". A
// line without the marker, or starting with it, is returned whole.
std::string TEngBuild::CategoryValue(std::string_view line) {
  const auto marker = line.find("\">");
  if (marker != std::string_view::npos && marker > 0) return std::string(line.substr(0, marker));
  return std::string(line);
}

std::string TEngBuild::CategoryDisplay(std::string_view line) {
  const auto marker = line.find("\">");
  // The part after the two-character marker is shown: `12">Games` gives "Games". When nothing
  // follows the marker the whole line is shown, so the name is not blank.
  if (marker != std::string_view::npos && marker + 2 < line.size())
    return std::string(line.substr(marker + 2));
  return std::string(line);
}

}  // namespace tavrisk
