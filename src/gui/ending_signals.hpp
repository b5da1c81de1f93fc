#pragma once
// SIGTERM and SIGHUP (the session ending, a kill, the terminal closing) reach the window's
// thread as a Qt signal instead of killing the program, so a run in progress can end as
// Cancel ends it: its bookings and reports written. The handler only writes the signal's
// number into a pipe the event loop watches. One object per process.

#include <QObject>

class QSocketNotifier;

namespace tavrisk::gui {

class EndingSignals final : public QObject {
  Q_OBJECT
 public:
  explicit EndingSignals(QObject* parent = nullptr);
  ~EndingSignals() override;  // the signals do what they did before
  EndingSignals(const EndingSignals&) = delete;
  EndingSignals& operator=(const EndingSignals&) = delete;

 signals:
  void Received(int signal);

 private:
  void ReadPipe();

  int fds_[2] = {-1, -1};
  QSocketNotifier* notifier_ = nullptr;
};

}  // namespace tavrisk::gui
