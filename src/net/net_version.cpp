/*
 * Passes on the version text of the libcurl loaded at run time.
 */
#include <curl/curl.h>

#include "net/net_version.hpp"

namespace tavrisk {

std::string CurlVersionText() {
  return curl_version();
}

}  // namespace tavrisk
