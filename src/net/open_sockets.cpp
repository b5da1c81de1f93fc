/*
 * Opens and closes sockets on libcurl's behalf, so that they can be shut or waited on from outside
 * it. A socket opened while another is open counts as a data connection. When graceful_ is set,
 * closing such a socket first drains it within a time bound. Attach gives libcurl this object's
 * address, so the object must not move or go away while libcurl may still call back.
 */
#include "net/open_sockets.hpp"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>

namespace tavrisk {

namespace {
constexpr int kDrainStepMilliseconds = 50;
constexpr std::size_t kDrainBufferSize = 16384;
}  // namespace

void OpenSockets::Attach(const CurlOptions& options) {
  options.Set(CURLOPT_OPENSOCKETFUNCTION, Open);
  options.Set(CURLOPT_OPENSOCKETDATA, this);
  options.Set(CURLOPT_CLOSESOCKETFUNCTION, Close);
  options.Set(CURLOPT_CLOSESOCKETDATA, this);
}

// The descriptors stay open and listed: libcurl still owns them and closes each through Close.
void OpenSockets::ShutAll() const {
  for (const curl_socket_t socket : open_) ::shutdown(socket, SHUT_RDWR);
}

curl_socket_t OpenSockets::Open(void* user, curlsocktype, curl_sockaddr* address) {
  auto& sockets = *static_cast<OpenSockets*>(user);
  // libcurl takes this as a failed connect, so only a connection already open can be used.
  if (sockets.refuseNew_) return CURL_SOCKET_BAD;
  const curl_socket_t socket = ::socket(address->family, address->socktype, address->protocol);
  if (socket == CURL_SOCKET_BAD) return socket;
  // Tested before the insert below, or the first socket would count as data too.
  if (!sockets.open_.empty()) {
    sockets.data_.insert(socket);
    sockets.newestData_ = socket;
  }
  sockets.open_.insert(socket);
  return socket;
}

int OpenSockets::Close(void* user, curl_socket_t socket) {
  auto& sockets = *static_cast<OpenSockets*>(user);
  // Forgotten before the close, as the system may hand the same number to the next socket.
  sockets.open_.erase(socket);
  if (socket == sockets.newestData_) sockets.newestData_ = CURL_SOCKET_BAD;
  if (sockets.data_.erase(socket) != 0 && sockets.graceful_) sockets.DrainBeforeClose(socket);
  return ::close(socket);
}

bool OpenSockets::AwaitDataFromPeer(int boundMilliseconds) const {
  return newestData_ != CURL_SOCKET_BAD && WaitReadable(newestData_, boundMilliseconds);
}

bool OpenSockets::WaitReadable(curl_socket_t socket, int boundMilliseconds) const {
  const auto until =
      std::chrono::steady_clock::now() + std::chrono::milliseconds(boundMilliseconds);
  while (std::chrono::steady_clock::now() < until) {
    pollfd wait{socket, POLLIN, 0};
    // Short steps let keepWaiting_ end the wait early; a quiet wait bound to 120 ms takes three
    // steps, about 150 ms.
    const int ready = ::poll(&wait, 1, kDrainStepMilliseconds);
    // A hang-up or socket error also counts as ready; the reader's recv finds out which it is.
    if (ready > 0) return true;
    if (ready < 0 && errno != EINTR) return false;
    if (keepWaiting_ && !keepWaiting_()) return false;
  }
  return false;
}

void OpenSockets::DrainBeforeClose(curl_socket_t socket) const {
  // Shut already (a cancel): nothing more will come.
  if (::shutdown(socket, SHUT_WR) != 0) return;
  const auto until =
      std::chrono::steady_clock::now() + std::chrono::milliseconds(boundMilliseconds_);
  char buffer[kDrainBufferSize];
  while (true) {
    // Worked out anew each round, so the bound covers the whole drain and a peer that keeps
    // sending cannot stretch it.
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        until - std::chrono::steady_clock::now());
    if (left.count() <= 0 || !WaitReadable(socket, static_cast<int>(left.count()))) return;
    const ssize_t got = ::recv(socket, buffer, sizeof buffer, MSG_DONTWAIT);
    if (got == 0) return;  // the peer has closed: all it read is whole
    if (got < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) return;
  }
}

}  // namespace tavrisk
