#pragma once
// The input rules of the profile form, as functions the windows call.

#include <optional>
#include <string>
#include <string_view>

namespace tavrisk {

// What the form does with a typed character.
enum class KeyFilter { None, DigitsOnly, NoKeys, NoSpace, NoDollar, Price };
enum class KeyVerdict { Pass, Drop, DropWithBeep };
inline constexpr char32_t kBackspace = 8;
[[nodiscard]] KeyVerdict FilterKey(KeyFilter filter, char32_t key);

// The release-date label: "7-Mar-1999" from day 7, month 3, year 99.
[[nodiscard]] std::string longdatep(std::string_view day, std::string_view month,
                                    std::string_view year);

// The eight-character name on leaving its field: nullopt when it holds a blank, ".", "/",
// "(" or ")" (the caller shows kChar8Message and empties the field), otherwise lower case.
[[nodiscard]] std::optional<std::string> CheckChar8Name(std::string_view text);
inline constexpr const char* kChar8Message =
    "You can only have alpha-numeric values in this field.";

// Platform texts of older profiles, brought up to date on any field change.
[[nodiscard]] std::string NormalizePlatform(std::string platform);

}  // namespace tavrisk
