#pragma once
// The transfer library's version, for the About box and bug reports.

#include <string>

namespace tavrisk {

[[nodiscard]] std::string CurlVersionText();

}  // namespace tavrisk
