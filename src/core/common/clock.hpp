#pragma once
// The local clock and the user's date and time formats. Passed in, so tests fix them.

#include <string>

namespace tavrisk {

struct DateTime {
  int year = 0;
  int month = 0;  // 1..12
  int day = 0;    // 1..31
  int hour = 0;   // 0..23
  int minute = 0;
  int second = 0;
  int millisecond = 0;
};

class Clock {
 public:
  virtual ~Clock() = default;
  [[nodiscard]] virtual DateTime Now() const = 0;
  // The user's short date ("7/3/99") and long time ("14:05:09") texts.
  [[nodiscard]] virtual std::string ShortDate(const DateTime& when) const = 0;
  [[nodiscard]] virtual std::string LongTime(const DateTime& when) const = 0;
};

// Formats with Windows-style picture strings: d dd M MM yy yyyy h hh H HH m mm s ss tt.
[[nodiscard]] std::string FormatDateTime(const std::string& picture, const DateTime& when);

// The machine's clock; formats follow the user's locale (LC_TIME) unless pictures are set.
class SystemClock final : public Clock {
 public:
  SystemClock() = default;
  SystemClock(std::string shortDatePicture, std::string longTimePicture);
  [[nodiscard]] DateTime Now() const override;
  [[nodiscard]] std::string ShortDate(const DateTime& when) const override;
  [[nodiscard]] std::string LongTime(const DateTime& when) const override;

 private:
  std::string shortDatePicture_;
  std::string longTimePicture_;
};

// A clock that always reads the same moment; used by tests and reproducible runs.
class FixedClock final : public Clock {
 public:
  explicit FixedClock(DateTime when, std::string shortDatePicture = "d/M/yy",
                      std::string longTimePicture = "HH:mm:ss")
      : when_(when),
        shortDatePicture_(std::move(shortDatePicture)),
        longTimePicture_(std::move(longTimePicture)) {}
  void Set(DateTime when) { when_ = when; }
  [[nodiscard]] DateTime Now() const override { return when_; }
  [[nodiscard]] std::string ShortDate(const DateTime& when) const override {
    return FormatDateTime(shortDatePicture_, when);
  }
  [[nodiscard]] std::string LongTime(const DateTime& when) const override {
    return FormatDateTime(longTimePicture_, when);
  }

 private:
  DateTime when_;
  std::string shortDatePicture_;
  std::string longTimePicture_;
};

}  // namespace tavrisk
