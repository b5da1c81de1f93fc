#pragma once
// The input rules of the profile form, as functions the windows call.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include "common/user_text.hpp"

namespace tavrisk {

// What the form does with a typed character.
enum class KeyFilter { None, DigitsOnly, NoKeys, NoSpace, NoDollar, Price };
enum class KeyVerdict { Pass, Drop, DropWithBeep };
inline constexpr char32_t kBackspace = 8;
[[nodiscard]] KeyVerdict FilterKey(KeyFilter filter, char32_t key);

// The release-date label: "7-Mar-1999" from day 7, month 3, year 99.
[[nodiscard]] std::string longdatep(std::string_view day, std::string_view month,
                                    std::string_view year);

// The release year as its field stores it, the last two digits: a year typed or pasted with
// four digits keeps its last two. Anything else stays as given.
[[nodiscard]] std::string StoredYear(std::string year);

// The fields whose length is limited and shown beside them.
inline constexpr std::size_t kArchiveNameLimit = 16;
inline constexpr std::size_t kShortDescriptionLimit = 46;
inline constexpr std::size_t kChar8NameLimit = 8;

// An edit of a field that holds at most `limit` characters, taken as a length-limited field
// takes it: of what the edit inserted, only as much as there is room for stays. `cut` says
// that some of it was dropped, so the field can tell.
struct FittedEdit {
  std::string text;
  bool cut = false;
};
[[nodiscard]] FittedEdit FitEdit(std::string_view before, std::string_view after,
                                 std::size_t limit);

// The eight-character name on leaving its field: nullopt when it holds a blank, ".", "/",
// "(" or ")" (the caller shows kChar8Message and empties the field), otherwise lower case.
[[nodiscard]] std::optional<std::string> CheckChar8Name(std::string_view text);
inline constexpr const char* kChar8Message =
    UserText("You can only have alpha-numeric values in this field.");

// Platform texts of older profiles, brought up to date on any field change.
[[nodiscard]] std::string NormalizePlatform(std::string platform);

}  // namespace tavrisk
