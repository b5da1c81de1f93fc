#pragma once
// Reads the dates of the site list's Last Post column back. They are stored as the clock
// wrote them, in the user's short date form ("7/3/99", "03/07/1999", "07.03.99", ...), which
// says nothing about which number is the day; the clock itself tells, by the way it writes
// a known day.

#include <QDate>
#include <array>
#include <string_view>

namespace tavrisk {
class Clock;
}

namespace tavrisk::gui {

class PostDateReader {
 public:
  explicit PostDateReader(const Clock& clock);

  // The date of a Last Post text; invalid for "Unknown", an empty field or anything else
  // that is not a date in the clock's order.
  [[nodiscard]] QDate Read(std::string_view text) const;

 private:
  enum class Part { Day, Month, Year };
  std::array<Part, 3> order_{Part::Month, Part::Day, Part::Year};
  int thisYear_ = 2000;
};

}  // namespace tavrisk::gui
