#include "profiles/input_rules.hpp"

#include <array>

#include "common/cp1252.hpp"
#include "common/text_utils.hpp"

namespace tavrisk {

KeyVerdict FilterKey(KeyFilter filter, char32_t key) {
  switch (filter) {
    case KeyFilter::None:
      return KeyVerdict::Pass;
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

std::string longdatep(std::string_view day, std::string_view month, std::string_view year) {
  static constexpr std::array<const char*, 12> kMonths = {"Jan-", "Feb-", "Mar-", "Apr-",
                                                          "May-", "Jun-", "Jul-", "Aug-",
                                                          "Sep-", "Oct-", "Nov-", "Dec-"};
  std::string label;
  if (!day.empty()) label += std::string(day) + "-";
  int number = 0;
  if (!month.empty() && ParseInt32(month, number) && number >= 1 && number <= 12)
    label += kMonths[static_cast<std::size_t>(number - 1)];
  if (!year.empty() && ParseInt32(year, number)) {
    if (number < 80)
      label += "20" + std::string(year);
    else if (number >= 80 && number <= 99)
      label += "19" + std::string(year);
  }
  return label;
}

std::optional<std::string> CheckChar8Name(std::string_view text) {
  if (text.find_first_of(" ./()") != std::string_view::npos) return std::nullopt;
  return ToLowerCase(text);
}

std::string NormalizePlatform(std::string platform) {
  if (platform == "Windows 95") return "Windows 95/98";
  if (platform == "Windows 95 and NT") return "Windows 95/98 and NT";
  return platform;
}

}  // namespace tavrisk
