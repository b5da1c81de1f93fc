#pragma once
// Runs tests/support/http_recorder.py for one test: a loopback HTTP peer on a free port that
// records the raw bytes of each request and answers as its arguments say.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "net/loopback.hpp"
#include "net/peer_process.hpp"

namespace tavrisk::testing {

class HttpRecorder {
 public:
  explicit HttpRecorder(const std::vector<std::string>& arguments = {})
      : peer_("http_recorder.py", arguments, "recorder") {}

  [[nodiscard]] int port() const { return peer_.port(); }
  [[nodiscard]] std::string Address() const { return peer_.Address(); }
  [[nodiscard]] std::string Url(std::string_view path) const {
    return "http://" + Address() + std::string(path);
  }

  // The raw bytes of every connection made to it so far, in the order they were accepted.
  [[nodiscard]] std::vector<std::string> Requests() const {
    const Socket socket(::socket(AF_INET, SOCK_STREAM, 0));
    const sockaddr_in address = Loopback(port());
    if (::connect(socket.fd(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
      throw std::runtime_error("the recorder does not answer");
    }
    const std::string_view ask = "RECORDER-LOG\r\n\r\n";
    if (::send(socket.fd(), ask.data(), ask.size(), MSG_NOSIGNAL) !=
        static_cast<ssize_t>(ask.size())) {
      throw std::runtime_error("the recorder does not listen");
    }
    std::string log;
    char buffer[4096];
    ssize_t got = 0;
    while ((got = ::recv(socket.fd(), buffer, sizeof buffer, 0)) > 0) {
      log.append(buffer, static_cast<std::size_t>(got));
    }
    std::vector<std::string> requests;
    std::size_t at = 0;
    while (at < log.size()) {
      const std::size_t newline = log.find('\n', at);
      const std::size_t length = std::stoul(log.substr(at, newline - at));
      requests.push_back(log.substr(newline + 1, length));
      at = newline + 1 + length;
    }
    return requests;
  }

 private:
  PeerProcess peer_;
};

}  // namespace tavrisk::testing
