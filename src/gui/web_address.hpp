#pragma once
// Opening a site's web address in the desktop's web browser.

#include <QString>

namespace tavrisk::gui {

// Hands only web addresses (http, https, ftp; a bare "www.example.com" counts as http) to
// the desktop: the address comes from a site's settings file, possibly out of a downloaded
// update, and a local path or another scheme would start whatever program the desktop ties
// to it. False when the address was refused or could not be opened.
[[nodiscard]] bool OpenWebAddress(const QString& address);

}  // namespace tavrisk::gui
