#pragma once
// libcurl waits for some replies inside one call (the FTP server's final reply after the data,
// the mail server's answer to the message's final "."), calling only its progress callback,
// about once a second. A client's own loop cannot run the pump there, so the callback does,
// when the loop has not run it for a while: Skip and Cancel still answer in those waits.

#include <chrono>

#include "transfer/pump.hpp"

namespace tavrisk {

class BlockedWaitPump {
 public:
  // The client's loop ran the pump.
  void Ran() { last_ = std::chrono::steady_clock::now(); }
  // From the progress callback: runs the pump through call when the loop has not for a while.
  template <typename Call>
  void RunIfDue(Call call) {
    const auto now = std::chrono::steady_clock::now();
    if (now - last_ < kInterval) return;
    last_ = now;
    call();
  }

 private:
  static constexpr std::chrono::milliseconds kInterval{200};
  std::chrono::steady_clock::time_point last_ = std::chrono::steady_clock::now();
};

}  // namespace tavrisk
