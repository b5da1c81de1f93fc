#include "net/multi_transfer.hpp"

#include <algorithm>

#include "net/curl_handles.hpp"

namespace tavrisk {

namespace {

constexpr int kPollMilliseconds = 50;

// How long to wait for the transfer's sockets before libcurl is called again. Between two
// phases of an action (after the reply to EPSV or PASV, before the data connection is opened)
// libcurl can stop with no socket to watch and no timer set although it has work to do; over
// TLS or SSH a reply can wait in the library's buffer, already read from a socket that then
// shows nothing to read. A full wait then only adds its length, once per reply. So after a
// wait that ended on activity libcurl is called again at once; while waits end with nothing
// to do, they double back up to the usual one and nothing spins.
int WaitMilliseconds(int quietRounds) {
  return quietRounds == 0 ? 0 : std::min(1 << std::min(quietRounds - 1, 6), kPollMilliseconds);
}

}  // namespace

MultiTransferEnd RunMultiTransfer(CURLM* multi, CURL* easy, bool* running, const bool& aborted,
                                  BlockedWaitPump& blockedWait, Pump& pump) {
  MultiTransferEnd end;
  // Taken out unfinished, the transfer's connection is closed without a word to the server.
  const CurlMultiAttachment attachment(multi, easy, running);
  int quietRounds = 0;
  while (true) {
    int left = 0;
    const CURLMcode code = curl_multi_perform(multi, &left);
    if (code != CURLM_OK) {
      end.multiFailure = code;
      return end;
    }
    end.result = FinishedResult(multi);
    if (end.result || aborted) return end;
    int active = 0;
    const CURLMcode polled =
        curl_multi_poll(multi, nullptr, 0, WaitMilliseconds(quietRounds), &active);
    if (polled != CURLM_OK) {
      end.multiFailure = polled;
      return end;
    }
    quietRounds = active > 0 ? 0 : quietRounds + 1;
    blockedWait.Ran();
    pump.RunPending();
    if (aborted) return end;
  }
}

}  // namespace tavrisk
