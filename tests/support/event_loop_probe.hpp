#pragma once
// How late the window's event loop gets while it runs: a timer every 5 ms, and the longest
// gap between two of its ticks beyond those 5 ms. A frame of a 60 Hz screen is 16 ms: a loop
// later than that shows as a stall. Marks split the measure, e.g. the end of a run from the
// rest of it.

#include <QElapsedTimer>
#include <QTimer>
#include <algorithm>

namespace tavrisk::testing {

class EventLoopProbe {
 public:
  static constexpr int kIntervalMilliseconds = 5;

  EventLoopProbe() {
    QObject::connect(&timer_, &QTimer::timeout, [this] { Tick(); });
    timer_.setTimerType(Qt::PreciseTimer);
  }
  EventLoopProbe(const EventLoopProbe&) = delete;
  EventLoopProbe& operator=(const EventLoopProbe&) = delete;

  void Start() {
    since_.start();
    lastTick_ = 0;
    longest_ = longestSinceMark_ = 0;
    timer_.start(kIntervalMilliseconds);
  }
  void Stop() {
    Tick();
    timer_.stop();
  }
  // From here on the second measure starts afresh.
  void Mark() { longestSinceMark_ = 0; }

  // The longest lateness in milliseconds, over everything and since the last mark.
  [[nodiscard]] double Longest() const { return longest_; }
  [[nodiscard]] double LongestSinceMark() const { return longestSinceMark_; }

 private:
  void Tick() {
    const qint64 now = since_.nsecsElapsed();
    const double late = (now - lastTick_) / 1e6 - kIntervalMilliseconds;
    lastTick_ = now;
    longest_ = std::max(longest_, late);
    longestSinceMark_ = std::max(longestSinceMark_, late);
  }

  QTimer timer_;
  QElapsedTimer since_;
  qint64 lastTick_ = 0;
  double longest_ = 0;
  double longestSinceMark_ = 0;
};

}  // namespace tavrisk::testing
