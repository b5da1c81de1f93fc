#pragma once
// The loop the FTP and SFTP clients drive one libcurl action in: libcurl called, its sockets
// waited for in short steps, the pump run between them, until the action ends or is aborted.

#include <curl/curl.h>

#include <optional>

#include "net/blocked_wait_pump.hpp"
#include "transfer/pump.hpp"

namespace tavrisk {

struct MultiTransferEnd {
  std::optional<CURLcode> result;         // the action's, when it finished
  std::optional<CURLMcode> multiFailure;  // the multi handle's, when it failed
};

// Runs easy's action in multi (attached for the call; *running is true meanwhile, so an abort
// knows there is a wait to wake) until it finishes, the multi handle fails or aborted is set
// (by the pump or an event handler). blockedWait hears of every run of the pump.
[[nodiscard]] MultiTransferEnd RunMultiTransfer(CURLM* multi, CURL* easy, bool* running,
                                                const bool& aborted, BlockedWaitPump& blockedWait,
                                                Pump& pump);

}  // namespace tavrisk
