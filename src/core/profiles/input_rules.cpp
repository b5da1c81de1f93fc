/*
 * Applies the form's input rules to single keys, dates, edits, names and platform texts. The
 * functions keep no state and work on the values passed in, so they can be called in any order.
 * StoredYear and CheckChar8Name also serve the check of whole values in field_rules.cpp, so a
 * change to either affects both ways of input.
 */
#include "profiles/input_rules.hpp"

#include <array>
#include <utility>

#include "common/cp1252.hpp"
#include "common/text_utils.hpp"

namespace tavrisk {

KeyVerdict FilterKey(KeyFilter filter, char32_t key) {
  switch (filter) {
    case KeyFilter::None:
      return KeyVerdict::Pass;
    // Backspace reaches the filter as a character and must pass here, or a digit could not be
    // deleted.
    case KeyFilter::DigitsOnly:
      return (key >= U'0' && key <= U'9') || key == kBackspace ? KeyVerdict::Pass
                                                               : KeyVerdict::DropWithBeep;
    case KeyFilter::NoKeys:
      return KeyVerdict::Drop;
    case KeyFilter::NoSpace:
      return key == U' ' ? KeyVerdict::Drop : KeyVerdict::Pass;
    case KeyFilter::NoDollar:
    case KeyFilter::Price:
      return key == U'$' ? KeyVerdict::Drop : KeyVerdict::Pass;
  }
  return KeyVerdict::Pass;
}

// A part that is empty or cannot be used is left out, and the others still appear: month 13 with
// day 7 and year 99 gives "7-1999". The day is copied unchecked.
std::string longdatep(std::string_view day, std::string_view month, std::string_view year) {
  static constexpr std::array<const char*, 12> kMonths = {"Jan-", "Feb-", "Mar-", "Apr-",
                                                          "May-", "Jun-", "Jul-", "Aug-",
                                                          "Sep-", "Oct-", "Nov-", "Dec-"};
  std::string label;
  if (!day.empty()) label += std::string(day) + "-";
  int number = 0;
  if (!month.empty() && ParseInt32(month, number) && number >= 1 && number <= 12)
    label += kMonths[static_cast<std::size_t>(number - 1)];
  // Two-digit years turn at 80: "79" gives 2079 and "80" gives 1980. The text is appended, not the
  // number, so "05" keeps its zero and gives 2005. From 100 up nothing is added.
  if (!year.empty() && ParseInt32(year, number)) {
    if (number < 80)
      label += "20" + std::string(year);
    else if (number >= 80 && number <= 99)
      label += "19" + std::string(year);
  }
  return label;
}

// Cuts text instead of converting it, so "2005" becomes "05" and not "5".
std::string StoredYear(std::string year) {
  if (year.size() == 4 && year.find_first_not_of("0123456789") == std::string::npos)
    year.erase(0, 2);
  return year;
}

FittedEdit FitEdit(std::string_view before, std::string_view after, std::size_t limit) {
  if (after.size() <= limit) return {std::string(after), false};
  // The edit kept a common start and end of the text before; between them is what it put in.
  std::size_t start = 0;
  while (start < before.size() && start < after.size() && before[start] == after[start]) ++start;
  // The common end stops where the common start begins. Without that bound, "aa" edited to "aaa"
  // would count the same letters twice, and the subtraction below would wrap around.
  std::size_t end = 0;
  while (end < before.size() - start && end < after.size() - start &&
         before[before.size() - 1 - end] == after[after.size() - 1 - end])
    ++end;
  const std::size_t inserted = after.size() - start - end;
  const std::size_t kept = after.size() - inserted;
  if (kept >= limit) return {std::string(after.substr(0, limit)), true};
  // With limit 8, "abcdef" edited to "abcXYZWdef" keeps 6 characters, so 2 of the 4 inserted fit:
  // "abcXYdef".
  std::string text(after.substr(0, start));
  text += after.substr(start, limit - kept);
  text += after.substr(after.size() - end);
  return {std::move(text), true};
}

std::optional<std::string> CheckChar8Name(std::string_view text) {
  if (text.find_first_of(" ./()") != std::string_view::npos) return std::nullopt;
  return ToLowerCase(text);
}

// Both new texts are entries of kPlatformChoices. The match is exact, and other texts come back
// unchanged.
std::string NormalizePlatform(std::string platform) {
  if (platform == "Windows 95") return "Windows 95/98";
  if (platform == "Windows 95 and NT") return "Windows 95/98 and NT";
  return platform;
}

}  // namespace tavrisk
