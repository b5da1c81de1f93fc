/*
 * Turns a moment into date and time text, from a picture string or from the user's locale. Now
 * reads the machine's local time; ShortDate and LongTime format whichever DateTime they are given,
 * through FormatDateTime when their picture is set and through LocaleFormat when it is empty.
 * Locale text still has to be converted to the data files' code page, while picture text is built
 * from digits, AM/PM letters and the picture's own characters.
 */
#include "common/clock.hpp"

#include <langinfo.h>
#include <locale.h>

#include <array>
#include <chrono>
#include <ctime>
#include <string_view>

#include "common/locale_text.hpp"

namespace tavrisk {

namespace {
// Fills up to width but never cuts: 7 at width 2 gives 07, while 12 at width 1 stays 12.
std::string Padded(int value, std::size_t width) {
  std::string text = std::to_string(value);
  while (text.size() < width) text.insert(text.begin(), '0');
  return text;
}

std::tm ToTm(const DateTime& when) {
  std::tm tm{};
  // std::tm counts years from 1900 and months from 0, so March 1999 is stored as 99 and 2.
  tm.tm_year = when.year - 1900;
  tm.tm_mon = when.month - 1;
  tm.tm_mday = when.day;
  tm.tm_hour = when.hour;
  tm.tm_min = when.minute;
  tm.tm_sec = when.second;
  tm.tm_isdst = -1;
  return tm;
}

// The user's time locale (LC_TIME of the environment), made once and never changed; the
// program's own locale stays as it is.
locale_t UserTimeLocale() {
  static const locale_t locale = [] {
    // Null when the environment names a locale that is not installed; the C locale is tried next.
    locale_t made = ::newlocale(LC_TIME_MASK | LC_CTYPE_MASK, "", locale_t{});
    return made ? made : ::newlocale(LC_TIME_MASK | LC_CTYPE_MASK, "C", locale_t{});
  }();
  return locale;
}

// The character set strftime writes in for that locale.
const char* TimeCodeset(locale_t locale) {
#ifdef __GLIBC__
  return ::nl_langinfo_l(_NL_TIME_CODESET, locale);  // LC_TIME may differ from LC_CTYPE
#else
  return ::nl_langinfo_l(CODESET, locale);
#endif
}

// Formatted as the user's locale does, then brought into the data files' code page, since
// the locale may write UTF-8 or another character set.
std::string LocaleFormat(const char* format, const DateTime& when) {
  const std::tm tm = ToTm(when);
  // A text that does not fit makes strftime return 0, which yields an empty result.
  std::array<char, 256> buffer{};
  const locale_t locale = UserTimeLocale();
  if (!locale) {  // no memory for a locale object: the program's own locale
    const std::size_t length = std::strftime(buffer.data(), buffer.size(), format, &tm);
    return LocaleTextToCp1252(std::string_view(buffer.data(), length), ::nl_langinfo(CODESET));
  }
  const std::size_t length = ::strftime_l(buffer.data(), buffer.size(), format, &tm, locale);
  return LocaleTextToCp1252(std::string_view(buffer.data(), length), TimeCodeset(locale));
}
}  // namespace

// Takes one run of equal characters at a time, and its length picks the form: d/M/yy on 7 March
// 1999 gives 7/3/99.
std::string FormatDateTime(const std::string& picture, const DateTime& when) {
  std::string out;
  std::size_t i = 0;
  while (i < picture.size()) {
    const char c = picture[i];
    std::size_t run = 1;
    while (i + run < picture.size() && picture[i + run] == c) ++run;
    switch (c) {
      case 'd':
        out += Padded(when.day, run >= 2 ? 2 : 1);
        break;
      case 'M':
        out += Padded(when.month, run >= 2 ? 2 : 1);
        break;
      case 'y':
        // One or two y give two digits, so 2005 becomes 05; three or more give the full year.
        out += run >= 3 ? Padded(when.year, 4) : Padded(when.year % 100, 2);
        break;
      case 'H':
        out += Padded(when.hour, run >= 2 ? 2 : 1);
        break;
      case 'h': {
        // Hours 0 and 12 both read 12; 15 reads 3.
        const int h12 = when.hour % 12 == 0 ? 12 : when.hour % 12;
        out += Padded(h12, run >= 2 ? 2 : 1);
        break;
      }
      case 'm':
        out += Padded(when.minute, run >= 2 ? 2 : 1);
        break;
      case 's':
        out += Padded(when.second, run >= 2 ? 2 : 1);
        break;
      case 't':
        out += when.hour < 12 ? (run >= 2 ? "AM" : "A") : (run >= 2 ? "PM" : "P");
        break;
      default:
        out.append(run, c);
    }
    i += run;
  }
  return out;
}

SystemClock::SystemClock(std::string shortDatePicture, std::string longTimePicture)
    : shortDatePicture_(std::move(shortDatePicture)),
      longTimePicture_(std::move(longTimePicture)) {}

DateTime SystemClock::Now() const {
  const auto now = std::chrono::system_clock::now();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  // Taken from the same reading as the seconds, so the two parts belong to one moment.
  const auto ms =
      std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
  std::tm tm{};
  localtime_r(&seconds, &tm);
  return DateTime{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday,          tm.tm_hour,
                  tm.tm_min,         tm.tm_sec,     static_cast<int>(ms)};
}

std::string SystemClock::ShortDate(const DateTime& when) const {
  if (!shortDatePicture_.empty()) return FormatDateTime(shortDatePicture_, when);
  return LocaleFormat("%x", when);
}

std::string SystemClock::LongTime(const DateTime& when) const {
  if (!longTimePicture_.empty()) return FormatDateTime(longTimePicture_, when);
  return LocaleFormat("%X", when);
}

}  // namespace tavrisk
