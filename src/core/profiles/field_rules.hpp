#pragma once
// The input rules of every profile field by its file key: what the form lets a key through,
// how long the field is, the choices of a pick list. The desktop's form watches its fields
// with these filters; a value given whole (on the command line) is checked against the same
// rules and refused rather than changed.

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "profiles/app_info.hpp"
#include "profiles/company_info.hpp"
#include "profiles/input_rules.hpp"

namespace tavrisk {

template <class Info>
struct FieldRule {
  const char* key;                     // the file key; LONGDESC and NOTES name the two text files
  const char* meaning;                 // "the archive file name"
  std::string Info::*field = nullptr;  // a one-line field, or
  std::vector<std::string> Info::*lines = nullptr;  // one of several lines
  KeyFilter filter = KeyFilter::None;
  std::size_t maxLength = 0;               // 0: no limit
  std::span<const char* const> choices{};  // a pick list's values
  const char* setBy = nullptr;             // set only elsewhere (the list, another command): why
};

using AppFieldRule = FieldRule<AppInfo>;
using CompanyFieldRule = FieldRule<CompanyInfo>;

// In the order of the profile's files: the company, section APPINFO, then the two texts.
[[nodiscard]] std::span<const AppFieldRule> AppFieldRules();
[[nodiscard]] std::span<const CompanyFieldRule> CompanyFieldRules();
// The rule of a key (letter case ignored); nullptr for no such key.
[[nodiscard]] const AppFieldRule* FindAppFieldRule(std::string_view key);
[[nodiscard]] const CompanyFieldRule* FindCompanyFieldRule(std::string_view key);
// The key filter of a form field.
[[nodiscard]] KeyFilter AppFieldFilter(std::string AppInfo::*field);
[[nodiscard]] KeyFilter AppLinesFilter(std::vector<std::string> AppInfo::*lines);
[[nodiscard]] KeyFilter CompanyFieldFilter(std::string CompanyInfo::*field);

// A whole value checked against a field's rules (text in the data files' code page): the
// text to store (a pick list's own spelling, a four-digit year's last two digits, the
// eight-character name in lower case, a text split into its lines), or why the form would
// not take it as it is. A value is refused, never cut or changed otherwise.
struct CheckedValue {
  std::string text;
  std::vector<std::string> lines;
  std::string refusal;  // "KEY: ..." ; empty when the value is taken
};
[[nodiscard]] CheckedValue CheckAppValue(const AppFieldRule& rule, std::string_view value);
[[nodiscard]] CheckedValue CheckCompanyValue(const CompanyFieldRule& rule, std::string_view value);

// What an edit changed, a field at a time in the rules' order. An empty value shows as
// "(empty)", a text of several lines by its count of lines ("3 lines"). Texts in the data files'
// code page.
struct FieldChange {
  std::string key;
  std::string before;
  std::string after;
};
[[nodiscard]] std::vector<FieldChange> DescribeAppChanges(const AppInfo& before,
                                                          const AppInfo& after);
[[nodiscard]] std::vector<FieldChange> DescribeCompanyChanges(const CompanyInfo& before,
                                                              const CompanyInfo& after);

}  // namespace tavrisk
