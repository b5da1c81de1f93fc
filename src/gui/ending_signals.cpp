/*
 * Turns signals that would end the program into Qt signals on the event loop. The constructor
 * opens a socket pair and installs the handler, the handler writes one byte per signal, and the
 * notifier calls ReadPipe, which emits Received for each byte. The destructor puts the earlier
 * handling back.
 */
#include "gui/ending_signals.hpp"

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstddef>
#include <iterator>

namespace tavrisk::gui {

namespace {
constexpr int kEndingSignals[] = {SIGTERM, SIGHUP};

// The write end for the handler; a signal handler can reach nothing else.
std::atomic<int> handlerFd{-1};
struct sigaction previous[std::size(kEndingSignals)];

extern "C" void OnEndingSignal(int signal) {
  const int fd = handlerFd.load();
  if (fd < 0) return;
  // The write may change errno, which the interrupted code may be about to read.
  const int saved = errno;
  const unsigned char number = static_cast<unsigned char>(signal);
  (void)!::write(fd, &number, 1);
  errno = saved;
}
}  // namespace

EndingSignals::EndingSignals(QObject* parent) : QObject(parent) {
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, fds_) != 0) {
    fds_[0] = fds_[1] = -1;
    return;  // the signals keep their default: the program ends as it always did
  }
  // Set before the handler is installed, so that a signal arriving at once finds its descriptor.
  handlerFd = fds_[1];
  notifier_ = new QSocketNotifier(fds_[0], QSocketNotifier::Read, this);
  connect(notifier_, &QSocketNotifier::activated, this, &EndingSignals::ReadPipe);
  struct sigaction action {};
  action.sa_handler = OnEndingSignal;
  ::sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (std::size_t i = 0; i < std::size(kEndingSignals); ++i)
    ::sigaction(kEndingSignals[i], &action, &previous[i]);
}

EndingSignals::~EndingSignals() {
  if (fds_[0] < 0) return;
  for (std::size_t i = 0; i < std::size(kEndingSignals); ++i)
    ::sigaction(kEndingSignals[i], &previous[i], nullptr);
  handlerFd = -1;
  ::close(fds_[0]);
  ::close(fds_[1]);
}

void EndingSignals::ReadPipe() {
  // The socket does not block: the loop empties it and ends when read returns -1.
  unsigned char number = 0;
  while (::read(fds_[0], &number, 1) == 1) emit Received(number);
}

}  // namespace tavrisk::gui
