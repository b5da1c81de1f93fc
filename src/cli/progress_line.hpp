#pragma once
// The one line a run shows on a terminal while it works: where it is in the list, and what
// each site in progress is doing, the bytes of a long upload included.

#include <cstddef>
#include <string>

#include "run/run_view.hpp"

namespace tavrisk::cli {

// "site 3 of 10: NAME (FTP, 1234567 bytes)"; with several sites at once "2 of 10 done;
// in progress: A (FTP, 5000 bytes), B (HTTP)". Site names come in the data code page; the
// line is UTF-8, at most width characters (cut with "..." at its end).
[[nodiscard]] std::string ProgressLine(const RunDisplay& display, std::size_t width);

}  // namespace tavrisk::cli
