#pragma once
// The sockets libcurl opened for one client's connection, so that a close can shut them first:
// libcurl says QUIT when it closes a connection, and on a shut socket that fails at once
// instead of waiting for a server that may not answer.

#include <curl/curl.h>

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

 private:
  static curl_socket_t Open(void* user, curlsocktype purpose, curl_sockaddr* address);
  static int Close(void* user, curl_socket_t socket);

  std::set<curl_socket_t> open_;
  bool refuseNew_ = false;
};

}  // namespace tavrisk
