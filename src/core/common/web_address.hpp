#pragma once
// Which addresses the program hands to the desktop's web browser: web addresses only (http,
// https, ftp; an address without a scheme, such as "www.example.com", counts as http). A
// site's address comes from its settings file, possibly out of a downloaded update, and a
// local path or another scheme would start whatever program the desktop ties to it.

#include <optional>
#include <string>
#include <string_view>

namespace tavrisk {

// The address to open, with its scheme; nullopt when it is not a web address.
[[nodiscard]] std::optional<std::string> WebAddressToOpen(std::string_view address);
// The message for an address that was refused or could not be opened.
[[nodiscard]] std::string CannotOpenMessage(std::string_view address);

}  // namespace tavrisk
