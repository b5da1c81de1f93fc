#include "net/open_sockets.hpp"

#include <sys/socket.h>
#include <unistd.h>

namespace tavrisk {

void OpenSockets::Attach(const CurlOptions& options) {
  options.Set(CURLOPT_OPENSOCKETFUNCTION, Open);
  options.Set(CURLOPT_OPENSOCKETDATA, this);
  options.Set(CURLOPT_CLOSESOCKETFUNCTION, Close);
  options.Set(CURLOPT_CLOSESOCKETDATA, this);
}

void OpenSockets::ShutAll() const {
  for (const curl_socket_t socket : open_) ::shutdown(socket, SHUT_RDWR);
}

curl_socket_t OpenSockets::Open(void* user, curlsocktype, curl_sockaddr* address) {
  auto& sockets = *static_cast<OpenSockets*>(user);
  if (sockets.refuseNew_) return CURL_SOCKET_BAD;
  const curl_socket_t socket = ::socket(address->family, address->socktype, address->protocol);
  if (socket != CURL_SOCKET_BAD) sockets.open_.insert(socket);
  return socket;
}

int OpenSockets::Close(void* user, curl_socket_t socket) {
  static_cast<OpenSockets*>(user)->open_.erase(socket);
  return ::close(socket);
}

}  // namespace tavrisk
