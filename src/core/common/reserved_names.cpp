/*
 * Decides whether a name can be given to a company, application or site, and words the reason when
 * it cannot. NameProblem runs its checks in order and returns the message of the first that fails.
 * Its reserved-name check compares the name, ignoring case, with the stems and suffixes listed at
 * the top, and NameKindWord supplies the word for the messages.
 */
#include "common/reserved_names.hpp"

#include "common/cp1252.hpp"
#include "common/field_sep.hpp"
#include "common/file_names.hpp"
#include "common/user_text.hpp"

namespace tavrisk {

namespace {
// The program's own files in the data home, by stem: "settings.dat", the session settings
// "Tavrisk.ini" and the key "Tavrisk.key".
constexpr const char* kProgramStems[] = {"settings", "Tavrisk"};
constexpr const char* kCompanyListStems[] = {"companies"};
constexpr const char* kAppListStems[] = {"Applications"};
constexpr const char* kSiteListStems[] = {"Sites", "User_Sites"};
constexpr std::string_view kSiteListSuffix = "_SITES";
constexpr std::string_view kOldAppListSuffix = " Apps";

bool AnyEqual(std::string_view name, const auto& stems) {
  for (const char* stem : stems)
    if (EqualsIgnoreCase(name, stem)) return true;
  return false;
}

bool EndsWithIgnoringCase(std::string_view name, std::string_view suffix) {
  // The size is tested first, because the subtraction would wrap around for a name shorter than
  // the suffix.
  return name.size() >= suffix.size() &&
         EqualsIgnoreCase(name.substr(name.size() - suffix.size()), suffix);
}
}  // namespace

bool IsReservedName(NameKind kind, std::string_view name,
                    const std::vector<std::string>& companies) {
  // Tested before the kind is looked at, so these stems are refused whatever is being named.
  if (AnyEqual(name, kProgramStems)) return true;
  switch (kind) {
    case NameKind::Company:
      return AnyEqual(name, kCompanyListStems);
    case NameKind::Application:
      if (AnyEqual(name, kAppListStems) || EndsWithIgnoringCase(name, kSiteListSuffix)) return true;
      if (EndsWithIgnoringCase(name, kOldAppListSuffix)) {
        // "Acme Apps" has 9 characters; less the suffix's 5 that leaves "Acme", so the name is
        // reserved only while a company "Acme" is in the list.
        const std::string_view company = name.substr(0, name.size() - kOldAppListSuffix.size());
        for (const std::string& entry : companies)
          if (EqualsIgnoreCase(entry, company)) return true;
      }
      return false;
    case NameKind::Site:
      return AnyEqual(name, kSiteListStems);
  }
  return false;
}

const char* NameKindWord(NameKind kind) {
  constexpr const char* kWords[] = {UserText("company"), UserText("application"), UserText("site")};
  // The enumerator's value is the index, so the words must stay in the order of NameKind, and a
  // new kind needs a word here.
  return kWords[static_cast<std::size_t>(kind)];
}

std::string ReservedNameMessage(NameKind kind) {
  return FillText(UserText("The %1 name is taken by one of the program's own files. Please "
                           "choose another name."),
                  {NameKindWord(kind)});
}

std::string NameProblem(NameKind kind, std::string_view name,
                        const std::vector<std::string>& companies) {
  if (name.size() > kMaxFileStemBytes) return NameTooLongMessage(NameKindWord(kind));
  if (!IsValidFileStem(name)) return InvalidNameMessage(NameKindWord(kind));
  if (IsReservedName(kind, name, companies)) return ReservedNameMessage(kind);
  // A site's name is the first field of its site-list line, an application's the list's file.
  return FieldSepProblem(FillText(UserText("The %1 name"), {NameKindWord(kind)}), name);
}

}  // namespace tavrisk
