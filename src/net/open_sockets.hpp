#pragma once
// The sockets libcurl opened for one client's connection, so that a close can shut them first:
// libcurl says QUIT when it closes a connection, and on a shut socket that fails at once
// instead of waiting for a server that may not answer.

#include <curl/curl.h>

#include <functional>
#include <set>

#include "net/curl_options.hpp"

namespace tavrisk {

class OpenSockets {
 public:
  OpenSockets() = default;
  // libcurl keeps the set's address.
  OpenSockets(const OpenSockets&) = delete;
  OpenSockets& operator=(const OpenSockets&) = delete;

  // From now on the handle opens and closes its sockets through this set.
  void Attach(const CurlOptions& options);
  // Shuts every open socket both ways; libcurl still closes them.
  void ShutAll() const;
  // While set, libcurl gets no new socket: the transfer goes over an open connection or not at
  // all.
  void RefuseNew(bool refuse) { refuseNew_ = refuse; }

  // While on, a socket opened beside another (an FTP data connection beside its control
  // connection) is closed gracefully: its sending side shut, then what the peer still sends
  // read and dropped until the peer closes, at most boundMilliseconds, with keepWaiting asked
  // between short waits (false closes at once). A socket closed with unread bytes makes the
  // kernel reset the connection, and a server that is still reading the upload then loses its
  // last part; over TLS 1.3 the server's session tickets are such bytes.
  void CloseDataGracefully(bool on, int boundMilliseconds) {
    graceful_ = on;
    boundMilliseconds_ = boundMilliseconds;
  }
  // Waits until the newest data connection has bytes from the peer (or has closed), at most
  // boundMilliseconds, asking keepWaiting between short waits; false when nothing came.
  bool AwaitDataFromPeer(int boundMilliseconds) const;
  // Asked while a graceful close or a wait for the peer waits; empty: it waits out the peer or
  // the bound.
  void WhileClosing(std::function<bool()> keepWaiting) { keepWaiting_ = std::move(keepWaiting); }

 private:
  static curl_socket_t Open(void* user, curlsocktype purpose, curl_sockaddr* address);
  static int Close(void* user, curl_socket_t socket);
  void DrainBeforeClose(curl_socket_t socket) const;
  // Polls for bytes to read in short steps until they come, the bound passes or keepWaiting
  // says no; true when they came.
  bool WaitReadable(curl_socket_t socket, int boundMilliseconds) const;

  std::set<curl_socket_t> open_;
  std::set<curl_socket_t> data_;  // opened while another socket was open
  curl_socket_t newestData_ = CURL_SOCKET_BAD;
  bool refuseNew_ = false;
  bool graceful_ = false;
  int boundMilliseconds_ = 0;
  std::function<bool()> keepWaiting_;
};

}  // namespace tavrisk
