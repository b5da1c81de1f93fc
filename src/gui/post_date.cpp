#include "gui/post_date.hpp"

#include <cctype>
#include <string>
#include <vector>

#include "common/clock.hpp"

namespace tavrisk::gui {

namespace {
// The runs of digits of a text, with how many digits each had.
struct Number {
  int value = 0;
  std::size_t digits = 0;
};

std::vector<Number> Numbers(std::string_view text) {
  std::vector<Number> numbers;
  bool inNumber = false;
  for (const char c : text) {
    if (std::isdigit(static_cast<unsigned char>(c)) == 0) {
      inNumber = false;
      continue;
    }
    if (!inNumber) numbers.push_back({});
    inNumber = true;
    Number& number = numbers.back();
    if (++number.digits <= 4) number.value = number.value * 10 + (c - '0');
  }
  return numbers;
}

// A day the clock writes with three different numbers: 28, 11 and 99 or 1999.
constexpr DateTime kKnownDay{1999, 11, 28, 12, 0, 0, 0};
}  // namespace

PostDateReader::PostDateReader(const Clock& clock) : thisYear_(clock.Now().year) {
  const std::vector<Number> numbers = Numbers(clock.ShortDate(kKnownDay));
  std::array<Part, 3> order{};
  std::size_t found = 0;
  for (const Number& number : numbers) {
    if (found == order.size()) break;
    if (number.value == kKnownDay.day)
      order[found++] = Part::Day;
    else if (number.value == kKnownDay.month)
      order[found++] = Part::Month;
    else if (number.value == kKnownDay.year || number.value == kKnownDay.year % 100)
      order[found++] = Part::Year;
  }
  // A form without three numbers (a month written as a name) keeps the month-day-year
  // order of the C library's own short date.
  if (found == order.size()) order_ = order;
}

QDate PostDateReader::Read(std::string_view text) const {
  const std::vector<Number> numbers = Numbers(text);
  if (numbers.size() != order_.size()) return {};
  int day = 0;
  int month = 0;
  int year = 0;
  for (std::size_t i = 0; i < order_.size(); ++i) {
    const Number& number = numbers[i];
    if (number.digits > 4) return {};
    switch (order_[i]) {
      case Part::Day:
        day = number.value;
        break;
      case Part::Month:
        month = number.value;
        break;
      case Part::Year:
        year = number.value;
        // Two digits: the latest such year no more than twenty years from now.
        if (number.digits <= 2) {
          year += 2000;
          if (year > thisYear_ + 20) year -= 100;
        }
        break;
    }
  }
  return QDate(year, month, day);  // invalid for a day that does not exist
}

}  // namespace tavrisk::gui
