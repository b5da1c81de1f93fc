#pragma once
// The texts the run log shows for a failed transfer, from the transfer library's result.

#include <curl/curl.h>

#include <string>

namespace tavrisk {

// "Invalid URL", "Error resolving remote host", "Operation timed out"; for a failed connect,
// send or receive the system's socket error text ("Connection refused"); else the library's
// own message (errorBuffer, read only because the transfer failed); else "Error #<code>".
[[nodiscard]] std::string CurlErrorText(CURLcode code, long systemError, const char* errorBuffer);

// The same for a transfer of the handle that failed, with the handle's system error number.
[[nodiscard]] std::string CurlFailureText(CURL* easy, CURLcode code, const char* errorBuffer);

}  // namespace tavrisk
